#include "detailscolumn.h"

#include "taskbox.h"
#include "taskboxheight.h"
#include "windowmetrics.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QRadialGradient>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr QSize kCoverArea{217, 144};
constexpr QSize kStartPicture{137, 118};
constexpr int kInfoLineWidth = 201;

// The picture shown while no medium is selected: a disc.
QPixmap startPicture(qreal devicePixelRatio) {
    QPixmap picture(kStartPicture * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(kStartPicture.width() / 2.0, kStartPicture.height() / 2.0);
    const qreal radius = kStartPicture.height() / 2.0 - 4;
    QRadialGradient surface(centre, radius, centre - QPointF(radius / 2, radius / 2));
    surface.setColorAt(0, QColor(0xf4, 0xf7, 0xff));
    surface.setColorAt(0.6, QColor(0xc9, 0xd6, 0xf2));
    surface.setColorAt(1, QColor(0x9d, 0xb1, 0xe0));
    painter.setPen(QPen(QColor(0x7f, 0x95, 0xc8), 1.5));
    painter.setBrush(surface);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(QColor(0xe6, 0xec, 0xfa));
    painter.drawEllipse(centre, radius * 0.32, radius * 0.32);
    painter.setBrush(QColor(0xf3, 0xf6, 0xfd));
    painter.drawEllipse(centre, radius * 0.12, radius * 0.12);
    return picture;
}

QLabel* createLine(const QString& text, const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setFixedWidth(kInfoLineWidth);
    return label;
}

}  // namespace

DetailsColumn::DetailsColumn(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel2"));
    setFixedWidth(kRightColumnWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 15, 8);
    layout->setSpacing(8);

    detailsBox_ = new TaskBox(QStringLiteral("Details"), this);
    detailsBox_->setObjectName(QStringLiteral("XPTask3"));

    lendingBox_ = new TaskBox(QString(), detailsBox_);
    lendingBox_->setObjectName(QStringLiteral("XPTask4"));
    lendingBox_->header()->setAccessibleName(QStringLiteral("Verleih"));
    lendingBox_->addSection(QStringLiteral("Infos"))
        ->setObjectName(QStringLiteral("XPSectionLabel4"));
    for (const char* name : {"label_verliehen_an", "label_datum", "label_kommentar"}) {
        lendingBox_->addWidget(createLine(QString(), QString::fromLatin1(name), lendingBox_));
    }
    // Appears, and opens, only while a lent medium is shown.
    lendingBox_->setCollapsed(true);
    lendingBox_->header()->setEnabled(false);
    lendingBox_->hide();
    detailsBox_->addWidget(lendingBox_);

    auto* cover = new QLabel(detailsBox_);
    cover->setObjectName(QStringLiteral("Image2"));
    cover->setAccessibleName(QStringLiteral("Kein Film ausgewählt"));
    cover->setFixedSize(kCoverArea);
    cover->setAlignment(Qt::AlignCenter);
    cover->setPixmap(startPicture(devicePixelRatioF()));
    detailsBox_->addWidget(cover);

    addInfoLines();
    addDescription();
    connect(detailsBox_, &TaskBox::toggled, this,
            [this] { fitTaskBox(*detailsBox_, detailsBoxHeight_); });

    layout->addWidget(detailsBox_);
    layout->addStretch(1);
}

void DetailsColumn::addInfoLines() {
    detailsBox_->contentLayout()->addSpacing(8);
    infoHeading_ = detailsBox_->addSection(QStringLiteral("Infos zur DVD"));
    infoHeading_->setObjectName(QStringLiteral("XPSectionLabel5"));
    for (const auto& [text, name] :
         {std::pair{"Typ: ", "Label1"}, std::pair{"Bildformat: ", "Label3"},
          std::pair{"Sprachen: ", "Label4"}, std::pair{"Untertitel: ", "Label5"}}) {
        const QString emptyText = QString::fromUtf8(text);
        QLabel* line = createLine(emptyText, QString::fromLatin1(name), detailsBox_);
        detailsBox_->addWidget(line);
        infoLines_.push_back({line, emptyText});
    }
}

void DetailsColumn::collapseLending() {
    lendingBox_->setCollapsed(true);
}

void DetailsColumn::hideLentMarker() {
    collapseLending();
    lendingBox_->header()->setEnabled(false);
    lendingBox_->hide();
}

void DetailsColumn::clearshortinfo() {
    hideLentMarker();
    for (const InfoLine& line : infoLines_) {
        line.label->setText(line.emptyText);
    }
    infoHeading_->setText(QStringLiteral("Infos zur DVD"));
}

void DetailsColumn::addDescription() {
    detailsBox_->contentLayout()->addSpacing(8);
    detailsBox_->addSection(QStringLiteral("Filmbeschreibung"))
        ->setObjectName(QStringLiteral("XPSectionLabel3"));
    descriptionArea_ = new QScrollArea(detailsBox_);
    descriptionArea_->setObjectName(QStringLiteral("ScrollBox1"));
    descriptionArea_->setAccessibleName(QStringLiteral("Filmbeschreibung"));
    descriptionArea_->setFrameShape(QFrame::NoFrame);
    descriptionArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    descriptionArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    descriptionArea_->setFixedWidth(kCoverArea.width());
    descriptionArea_->setWidgetResizable(true);
    descriptionArea_->setFocusPolicy(Qt::NoFocus);
    auto* description = new QLabel(descriptionArea_);
    description->setObjectName(QStringLiteral("memo1"));
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignJustify | Qt::AlignTop);
    descriptionArea_->setWidget(description);
    // Shown only with a medium's description; the box's colour stays behind it.
    description->hide();
    description->setAutoFillBackground(false);
    descriptionArea_->viewport()->setAutoFillBackground(false);
    detailsBox_->addWidget(descriptionArea_);
    detailsBox_->contentLayout()->addStretch(1);
}

void DetailsColumn::setHeights(int detailsBoxHeight, int descriptionHeight) {
    detailsBoxHeight_ = detailsBoxHeight;
    fitTaskBox(*detailsBox_, detailsBoxHeight);
    descriptionArea_->setFixedHeight(descriptionHeight);
}
