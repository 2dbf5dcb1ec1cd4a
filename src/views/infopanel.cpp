/*
 * Builds the details panel as one vertical stack, from top to bottom: cover canvas, bold heading,
 * four right-aligned info lines, description heading, a clipping description box and a row of
 * scroll arrows. The lending box is a child kept outside that layout. showSelectedMedium and
 * refreshEditedMedium read a medium's record from the database and pass it through showTexts,
 * showDescription and showCover, and showSelectedMedium also through showLending. busy_ blocks
 * nested loads, and shown_ lets a repeated selection be skipped. The description scrolls by moving
 * its label inside the box, with scrollOffset_ and scrollLimit_ shared between
 * setbeschreibungheight and the arrows.
 */
#include "infopanel.h"

#include "busycursor.h"
#include "coverfile.h"
#include "coverpicture.h"
#include "coverplacement.h"
#include "database.h"
#include "descriptionscroll.h"
#include "justifiedlabel.h"
#include "justifiedtext.h"
#include "mediumrecord.h"
#include "missingthumbnail.h"
#include "paneltexts.h"
#include "taskbox.h"
#include "textbutton.h"
#include "viewpictures.h"

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kStartPicture{137, 118};
// Where the start picture stands on the cover canvas.
constexpr QPoint kStartPicturePosition{38, 2};
constexpr int kInfoLineWidth = 201;
constexpr int kLendingLineWidth = 145;
const QString kLentMarker = QStringLiteral("[ *** DVD verliehen *** ]");
// The open lending box: its title and lines above the remark, or all of it without a remark.
constexpr int kLendingBoxExtraHeight = 94;
constexpr int kEmptyLendingBoxHeight = 78;

// The picture shown while no medium is selected: a disc.
QPixmap startPicture(qreal devicePixelRatio) {
    // The pixmap holds kStartPicture times the ratio in device pixels and is drawn in logical
    // ones; a ratio of 2 gives 274 by 236.
    QPixmap picture(kStartPicture * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(kStartPicture.width() / 2.0, kStartPicture.height() / 2.0);
    // The radius is 118 / 2 - 4 = 55, so the disc and its 1.5-pixel pen stay inside the picture's
    // height.
    const qreal radius = kStartPicture.height() / 2.0 - 4;
    // The focal point sits half a radius up and left of the centre, which puts the lightest colour
    // there.
    QRadialGradient surface(centre, radius, centre - QPointF(radius / 2, radius / 2));
    surface.setColorAt(0, QColor(0xf4, 0xf7, 0xff));
    surface.setColorAt(0.6, QColor(0xc9, 0xd6, 0xf2));
    surface.setColorAt(1, QColor(0x9d, 0xb1, 0xe0));
    painter.setPen(QPen(QColor(0x7f, 0x95, 0xc8), 1.5));
    painter.setBrush(surface);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(QColor(0xe6, 0xec, 0xfa));
    // Two smaller circles, at 0.32 and 0.12 of the radius, paint the hub over the disc.
    painter.drawEllipse(centre, radius * 0.32, radius * 0.32);
    painter.setBrush(QColor(0xf3, 0xf6, 0xfd));
    painter.drawEllipse(centre, radius * 0.12, radius * 0.12);
    return picture;
}

QLabel* lendingLine(const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    // Stored texts are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // fitLendingBox measures the remark at this same width, so the measured height fits the line.
    label->setFixedWidth(kLendingLineWidth);
    return label;
}

QToolButton* arrow(ViewPicture picture, const QString& objectName, const QString& name,
                   QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setAccessibleName(name);
    button->setToolTip(name);
    // The icon is made once, at the parent's pixel ratio, when the arrow is built.
    button->setIcon(viewPicture(picture, parent->devicePixelRatioF()));
    button->setIconSize(viewPictureSize(picture));
    button->setAutoRaise(true);
    // Hidden arrows keep their place, so that the description box does not move.
    QSizePolicy policy = button->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    button->setSizePolicy(policy);
    // Arrows start hidden; setbeschreibungheight shows them when fitDescription asks for them.
    button->hide();
    return button;
}

// Sets a flag for the lifetime of the guard, also when the work ends in an error.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagGuard() { flag_ = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& flag_;
};

}  // namespace

InfoPanel::InfoPanel(Database& database, QWidget* parent) : QWidget(parent), database_(database) {
    setObjectName(QStringLiteral("InfoPanel"));
    // The layout must exist before the create calls, which add to it through layout().
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    createLendingBox();
    createCover();
    createInfoLines();
    createDescription();
    createArrows();
}

void InfoPanel::createLendingBox() {
    // The box is not put into the layout; showLoan raises it over the panel's other children.
    lendingBox_ = new TaskBox(QString(), this);
    lendingBox_->setObjectName(QStringLiteral("lendingBox"));
    lendingBox_->header()->setAccessibleName(QStringLiteral("Verleih"));
    // A click must leave the focus on the list: the list folds and hides the box when it loses it.
    lendingBox_->header()->setFocusPolicy(Qt::TabFocus);
    // The marker lies on the header and passes mouse events through, so clicks go to the header.
    lentMarker_ = new QLabel(kLentMarker, lendingBox_->header());
    lentMarker_->setObjectName(QStringLiteral("dvd_verliehen"));
    lentMarker_->setAttribute(Qt::WA_TransparentForMouseEvents);
    lentMarker_->setStyleSheet(QStringLiteral("color: #ff0000;"));
    // Small and narrow, so that the whole marker fits the box beside the details box's title.
    lentMarker_->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    auto* markerPlace = new QHBoxLayout(lendingBox_->header());
    // Clear of the box's fold button at the right.
    markerPlace->setContentsMargins(5, 0, 30, 0);
    markerPlace->addWidget(lentMarker_);
    lendingBox_->addSection(QStringLiteral("Infos"))
        ->setObjectName(QStringLiteral("lendingInfoHeading"));
    borrower_ = lendingLine(QStringLiteral("label_verliehen_an"), lendingBox_);
    lendingDate_ = lendingLine(QStringLiteral("label_datum"), lendingBox_);
    lendingDate_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont dateFont(QStringLiteral("Arial"), 12, QFont::Bold, true);
    lendingDate_->setFont(dateFont);
    lendingRemark_ = lendingLine(QStringLiteral("label_kommentar"), lendingBox_);
    lendingRemark_->setAlignment(Qt::AlignJustify | Qt::AlignTop);
    for (QLabel* line : {borrower_, lendingDate_, lendingRemark_}) {
        lendingBox_->addWidget(line);
    }
    lendingBox_->setFrameShape(QFrame::StyledPanel);
    lendingBox_->setStyleSheet(
        QStringLiteral("#lendingBox { border: 1px solid rgb(214, 214, 206); }"));
    // Folding or opening the box resizes it through fitLendingBox.
    connect(lendingBox_, &TaskBox::toggled, this, &InfoPanel::fitLendingBox);
    // Appears, and opens, only while a lent medium is shown.
    lendingBox_->setCollapsed(true);
    hideLentMarker();
}

void InfoPanel::createCover() {
    auto* canvas = new QWidget(this);
    // The canvas has no layout: the start picture has a fixed place on it, and only one of the
    // start picture and the cover shows at a time.
    canvas->setFixedSize(kCoverCanvas);
    cover_ = new CoverPicture(canvas);
    cover_->setObjectName(QStringLiteral("coverPicture"));
    cover_->setAccessibleName(QStringLiteral("Cover"));
    cover_->hide();
    connect(cover_, &QAbstractButton::clicked, this, &InfoPanel::detailViewRequested);

    coverMenu_ = new QMenu(this);
    coverMenu_->setObjectName(QStringLiteral("coverMenu"));
    preview_ = coverMenu_->addAction(QStringLiteral("Vorschau"));
    preview_->setObjectName(QStringLiteral("previewAction"));
    // Both actions stay off until showSelectedMedium finds a cover file.
    preview_->setEnabled(false);
    // coverPath_ is read when the action fires, so it is the path set by the last
    // showSelectedMedium.
    connect(preview_, &QAction::triggered, this, [this] { Q_EMIT previewRequested(coverPath_); });
    printCover_ = coverMenu_->addAction(QStringLiteral("Drucken"));
    printCover_->setObjectName(QStringLiteral("printCoverAction"));
    printCover_->setEnabled(false);
    connect(printCover_, &QAction::triggered, this, [this] { Q_EMIT printRequested(coverPath_); });
    cover_->setContextMenu(coverMenu_);

    startPicture_ = new QLabel(canvas);
    startPicture_->setObjectName(QStringLiteral("startPicture"));
    startPicture_->setAccessibleName(QStringLiteral("Kein Film ausgewählt"));
    startPicture_->setGeometry(QRect(kStartPicturePosition, kStartPicture));
    startPicture_->setPixmap(startPicture(devicePixelRatioF()));
    openOnClick(*startPicture_);

    layout()->addWidget(canvas);
}

void InfoPanel::createInfoLines() {
    // The constructor set a QVBoxLayout, which this cast needs.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->addSpacing(16);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("titleHeading"));
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    heading_->setFixedHeight(32);
    heading_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    openOnClick(*heading_);
    layout->addWidget(heading_);

    // Each line stands as high as it stood in the panel's first layout, more when it wraps.
    const auto line = [&](const QString& objectName, int height) {
        auto* button = new TextButton(QString(), kInfoLineWidth, height, this);
        button->setObjectName(objectName);
        connect(button, &QAbstractButton::clicked, this, &InfoPanel::detailViewRequested);
        // Aligned right, each 201-pixel line keeps to the right side of the panel.
        layout->addWidget(button, 0, Qt::AlignRight);
        return button;
    };
    typeLine_ = line(QStringLiteral("typeLine"), 24);
    pictureFormatLine_ = line(QStringLiteral("pictureFormatLine"), 24);
    audioLine_ = line(QStringLiteral("audioLine"), 40);
    subtitleLine_ = line(QStringLiteral("subtitleLine"), 48);
    // All four lines exist by now, so showTexts can fill each of them with the empty texts.
    showTexts(emptyPanelTexts());
}

void InfoPanel::createDescription() {
    descriptionHeading_ = new QLabel(QStringLiteral("Filmbeschreibung"), this);
    descriptionHeading_->setObjectName(QStringLiteral("descriptionHeading"));
    // This takes heading_'s bold font, so createInfoLines must run first.
    descriptionHeading_->setFont(heading_->font());
    descriptionHeading_->setFixedHeight(32);
    descriptionHeading_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    openOnClick(*descriptionHeading_);
    layout()->addWidget(descriptionHeading_);

    // A clipping box without scroll bars: the arrows move the text by whole lines.
    descriptionBox_ = new QWidget(this);
    descriptionBox_->setObjectName(QStringLiteral("descriptionBox"));
    descriptionBox_->setAccessibleName(QStringLiteral("Filmbeschreibung"));
    descriptionBox_->setFixedWidth(kCoverCanvas.width());
    openOnClick(*descriptionBox_);
    // The label has no layout around it: scrollDescription moves it inside the box, which cuts off
    // whatever lies outside.
    description_ = new JustifiedLabel(descriptionBox_);
    description_->setObjectName(QStringLiteral("descriptionText"));
    description_->setFixedWidth(kCoverCanvas.width());
    // The label stays hidden until a medium's description is shown; setDescriptionHeight refits
    // only a shown label.
    description_->hide();
    openOnClick(*description_);
    layout()->addWidget(descriptionBox_);
}

void InfoPanel::createArrows() {
    arrowUp_ = arrow(ViewPicture::ArrowUp, QStringLiteral("pfeiloben"),
                     QStringLiteral("Beschreibung zurückblättern"), this);
    arrowDown_ = arrow(ViewPicture::ArrowDown, QStringLiteral("pfeilunten"),
                       QStringLiteral("Beschreibung weiterblättern"), this);
    // Scrolling starts on press; with no text there is nothing to move.
    connect(arrowDown_, &QAbstractButton::pressed, this, [this] {
        if (!description_->text().isEmpty()) {
            scrollDescription(offsetAfterScrollingDown(scrollOffset_, scrollLimit_));
        }
    });
    connect(arrowUp_, &QAbstractButton::pressed, this, [this] {
        if (!description_->text().isEmpty()) {
            scrollDescription(offsetAfterScrollingUp(scrollOffset_));
        }
    });
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 4, 0, 0);
    row->setSpacing(4);
    row->addStretch(1);
    row->addWidget(arrowUp_);
    row->addWidget(arrowDown_);
    row->addStretch(1);
    // The arrows keep to the bottom of the box.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->addStretch(1);
    layout->addLayout(row);
}

void InfoPanel::openOnClick(QWidget& widget) {
    // eventFilter turns a left-button release on the widget into detailViewRequested.
    widget.installEventFilter(this);
}

bool InfoPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        const auto* widget = static_cast<QWidget*>(watched);
        // A release outside the widget, after the mouse has left it, opens nothing.
        if (release->button() == Qt::LeftButton &&
            widget->rect().contains(release->position().toPoint())) {
            Q_EMIT detailViewRequested();
            // The description's box would take the same click again.
            return true;
        }
    }
    // Other events, and other buttons, go on to the widget as usual.
    return QWidget::eventFilter(watched, event);
}

void InfoPanel::showSelectedMedium(int nummer) {
    // busy_ stops a call made while a medium loads, and a shown_ equal to nummer skips reloading
    // what already shows.
    if (busy_ || shown_ == nummer) {
        return;
    }
    const FlagGuard busy(busy_);
    // Cleared before loading, shown_ stays empty when the record cannot be read, so the same
    // nummer loads again next time.
    shown_.reset();
    // Disable turns off "Vorschau" and "Drucken" until this medium's cover has been checked.
    resetTexts(Preview::Disable);
    if (nummer == kNoMedium) {
        hideLentMarker();
        showStartPicture();
        shown_ = kNoMedium;
        return;
    }
    // resetTexts hid the description; it shows again for the record.
    description_->show();
    std::optional<MediumRecord> medium = readMediumRecord(database_, nummer);
    if (!medium) {
        showStartPicture();
        return;
    }
    showLending(*medium);
    showTexts(panelTexts(*medium, HeadingNumber::AsStored));
    showDescription(medium->beschreibung);

    // The full cover is offered when its thumbnail was just made from it, or when it is where
    // the record says; the preview then opens the file that is found.
    coverPath_ = resolveCoverFile(medium->cover, coverFolder_);
    // Example: for a record without a thumbnail whose cover resolves to a file, a new thumbnail is
    // made, and a non-empty result marks the file as found.
    bool coverFileFound = false;
    if (medium->coverThumb.isEmpty()) {
        const BusyCursor wait;
        medium->coverThumb = storeMissingThumbnail(database_, nummer, coverPath_);
        coverFileFound = !medium->coverThumb.isEmpty();
    }
    // A stored path that is itself a file also counts, even when a thumbnail was stored before.
    if (!medium->cover.isEmpty() && QFileInfo(medium->cover).isFile()) {
        coverFileFound = true;
    }
    showCover(medium->coverThumb);
    // The print needs the file the preview shows.
    preview_->setEnabled(coverFileFound && !medium->coverThumb.isEmpty());
    printCover_->setEnabled(preview_->isEnabled());
    // shown_ is set only at the end, after every part shows this medium.
    shown_ = nummer;
    Q_EMIT mediumShown(nummer);
}

void InfoPanel::refreshEditedMedium(int nummer) {
    if (busy_) {
        return;
    }
    // Unlike showSelectedMedium, there is no shown_ check: the edited record is read again even
    // when it already shows.
    const FlagGuard busy(busy_);
    // The lending box and the cover's menu may still be another medium's: the next selection
    // loads in full.
    shown_.reset();
    // Keep leaves "Vorschau" and "Drucken" as they were, and showLending is not called, so the
    // lending box keeps its state.
    resetTexts(Preview::Keep);
    if (nummer == kNoMedium) {
        showStartPicture();
        return;
    }
    description_->show();
    std::optional<MediumRecord> medium = readMediumRecord(database_, nummer);
    if (!medium) {
        showStartPicture();
        return;
    }
    showTexts(panelTexts(*medium, HeadingNumber::ThreeDigits));
    showDescription(medium->beschreibung);
    if (medium->coverThumb.isEmpty()) {
        const BusyCursor wait;
        medium->coverThumb = storeMissingThumbnail(database_, nummer, medium->cover);
    }
    showCover(medium->coverThumb);
    Q_EMIT mediumShown(nummer);
}

// Unlike the two loaders, this runs even while busy_ is set, and it keeps "Vorschau" and
// "Drucken".
void InfoPanel::showEmptyPanel() {
    hideLentMarker();
    resetTexts(Preview::Keep);
    showStartPicture();
    // Emptying shown_ lets any next selection load, kNoMedium included.
    shown_.reset();
}

void InfoPanel::resetTexts(Preview preview) {
    showTexts(emptyPanelTexts());
    // The arrows stay hidden until setbeschreibungheight decides on them again.
    arrowUp_->hide();
    arrowDown_->hide();
    description_->hide();
    if (preview == Preview::Disable) {
        preview_->setEnabled(false);
        printCover_->setEnabled(false);
    }
}

void InfoPanel::showTexts(const PanelTexts& texts) {
    heading_->setText(texts.heading);
    typeLine_->setText(texts.type);
    pictureFormatLine_->setText(texts.pictureFormat);
    audioLine_->setText(texts.audioLanguages);
    subtitleLine_->setText(texts.subtitleLanguages);
    // A new text may change a line's size, so the layout is asked to measure each line again.
    for (TextButton* line : {typeLine_, pictureFormatLine_, audioLine_, subtitleLine_}) {
        line->updateGeometry();
    }
}

void InfoPanel::showLending(const MediumRecord& medium) {
    // Every medium starts with the box folded.
    lendingBox_->setCollapsed(true);
    // Only the exact text "Ja" counts as lent; anything else, the empty text included, hides the
    // box.
    if (medium.verliehen != QStringLiteral("Ja")) {
        hideLentMarker();
        return;
    }
    showLoan(medium.verliehenAn, medium.verliehenDatum, medium.verliehenKommentar);
}

void InfoPanel::showLoan(const QString& borrower, const QString& date, const QString& remark) {
    borrower_->setText(QStringLiteral("An: ") + borrower);
    lendingDate_->setText(date);
    lendingRemark_->setText(remark);
    // hideLentMarker disabled the header; it takes clicks again while a loan shows.
    lendingBox_->header()->setEnabled(true);
    lendingBox_->show();
    // The box lies outside the layout, so it is raised over the widgets it overlaps.
    lendingBox_->raise();
}

void InfoPanel::fitLendingBox(bool collapsed) {
    // Folded: the fixed height is lifted, so the box can shrink to its title.
    if (collapsed) {
        lendingBox_->setMinimumHeight(0);
        lendingBox_->setMaximumHeight(QWIDGETSIZE_MAX);
        return;
    }
    const QString remark = lendingRemark_->text();
    // Without a remark, the remark line takes no height and the box gets its fixed empty height.
    if (remark.isEmpty()) {
        lendingRemark_->setFixedHeight(0);
        lendingBox_->setFixedHeight(kEmptyLendingBoxHeight);
        return;
    }
    // Measured on a label of its own, as the remark line itself has its old height.
    QLabel measure(remark);
    // The measuring label copies the remark line's plain text, wrapping and font, as lendingLine
    // set them.
    measure.setTextFormat(Qt::PlainText);
    measure.setWordWrap(true);
    measure.setFont(lendingRemark_->font());
    const int remarkHeight = measure.heightForWidth(kLendingLineWidth);
    lendingRemark_->setFixedHeight(remarkHeight);
    // Example: a remark that wraps to three 15-pixel lines measures 45, so the box gets 45 + 94 =
    // 139 pixels.
    lendingBox_->setFixedHeight(remarkHeight + kLendingBoxExtraHeight);
}

void InfoPanel::collapseLending() {
    lendingBox_->setCollapsed(true);
}

void InfoPanel::hideLentMarker() {
    lendingBox_->setCollapsed(true);
    // A disabled header cannot be clicked open while no loan shows.
    lendingBox_->header()->setEnabled(false);
    lendingBox_->hide();
}

void InfoPanel::showDescription(const QString& text) {
    // The label's width is fixed to the canvas width, which is the width both its layout and its
    // height are measured for.
    description_->setText(text);
    description_->setFixedHeight(setbeschreibungheight(text));
}

int InfoPanel::setbeschreibungheight(const QString& text) {
    // The height is measured at the canvas width and fitted against the box's present height,
    // which setDescriptionHeight fixes.
    const DescriptionFit fit =
        fitDescription(justifiedTextHeight(description_->font(), kCoverCanvas.width(), text),
                       descriptionBox_->height());
    scrollLimit_ = fit.scrollLimit;
    arrowUp_->setVisible(fit.arrowsShown);
    arrowDown_->setVisible(fit.arrowsShown);
    // Every new fit starts at the top of the text.
    scrollDescription(0);
    return fit.labelHeight;
}

void InfoPanel::setDescriptionHeight(int height) {
    descriptionBox_->setFixedHeight(height);
    // A hidden label means no medium shows; showDescription fits its next text.
    if (!description_->isHidden()) {
        description_->setFixedHeight(setbeschreibungheight(description_->text()));
    }
}

void InfoPanel::scrollDescription(int offset) {
    scrollOffset_ = offset;
    // Example: an offset of 28 puts the label's top 28 pixels above the box, which hides that much
    // of the text.
    description_->move(0, -offset);
}

void InfoPanel::showStartPicture() {
    cover_->hide();
    startPicture_->show();
}

void InfoPanel::showCover(const QByteArray& thumbnail) {
    // An empty thumbnail, or one that showThumbnail rejects, gets the no-cover picture at canvas
    // size.
    if (thumbnail.isEmpty() || !cover_->showThumbnail(thumbnail)) {
        cover_->showNoCover(viewPicture(ViewPicture::NoCover, kCoverCanvas, devicePixelRatioF()));
    }
    // The start picture and the cover share the canvas, so one hides as the other shows.
    startPicture_->hide();
    cover_->show();
}
