/*
 * Builds the fixed-size Information dialog top to bottom in one vertical layout: the large bold
 * name and version, a framed logo button, credit lines, a framed donation row with a painted
 * heart, the close button, a flat link-styled partner button, a usage note and a status bar. The
 * link buttons open their addresses through the injected UrlOpener.
 */
#include "aboutbox.h"

#include "programicon.h"
#include "programversion.h"
#include "urlopener.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QStringList>
#include <QVBoxLayout>
#include <utility>

namespace {

// Word wrap lets long credit lines break within the dialog's width instead of widening it.
QLabel* centredLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// The picture of the donation panel: a red heart.
QPixmap heartPicture() {
    // Painted at run time, so no image file is needed: two overlapping circles form the lobes and
    // a triangle the point, on a transparent background.
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xd0, 0x30, 0x30));
    painter.drawEllipse(QRectF(4, 6, 13, 13));
    painter.drawEllipse(QRectF(15, 6, 13, 13));
    painter.drawPolygon(QPolygonF({QPointF(4.6, 15), QPointF(27.4, 15), QPointF(16, 28)}));
    return picture;
}

}  // namespace

AboutBox::AboutBox(MakerLinks links, UrlOpener& browser, QWidget* parent)
    : QDialog(parent), links_(std::move(links)), browser_(browser) {
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(QStringLiteral("Information"));
    auto* layout = new QVBoxLayout(this);
    // No bottom margin, so the status bar at the end sits flush with the dialog's lower edge.
    layout->setContentsMargins(16, 16, 16, 0);

    QLabel* product =
        centredLabel(QStringLiteral("Zelluvo ") + QLatin1String(kProgramVersion), this);
    QFont large = product->font();
    // Doubles whatever point size the default font has, so the title scales with the system font.
    large.setPointSize(large.pointSize() * 2);
    large.setBold(true);
    product->setFont(large);
    layout->addWidget(product);
    layout->addWidget(centredLabel(QStringLiteral("von"), this));

    auto* logoFrame = new QFrame(this);
    logoFrame->setObjectName(QStringLiteral("logoFrame"));
    logoFrame->setFrameShape(QFrame::Box);
    auto* logoRow = new QVBoxLayout(logoFrame);
    // The logo is the program icon at 64 by 64 linking to the homepage; its text is set afterwards
    // so it shows beside the icon.
    logo_ =
        pictureButton(programIcon().pixmap(64, 64), QStringLiteral("Tessaloft"), links_.homepage);
    logo_->setObjectName(QStringLiteral("logoButton"));
    logo_->setText(QStringLiteral("Tessaloft"));
    logoRow->addWidget(logo_, 0, Qt::AlignCenter);
    layout->addWidget(logoFrame);

    layout->addWidget(
        centredLabel(QStringLiteral("Idee, Design und Webhosting: das Tessaloft-Team"), this));
    layout->addWidget(
        centredLabel(QStringLiteral("Softwareentwicklung: die Entwickler von Tessaloft"), this));

    auto* support = new QFrame(this);
    support->setObjectName(QStringLiteral("supportFrame"));
    support->setFrameShape(QFrame::StyledPanel);
    auto* supportRow = new QHBoxLayout(support);
    supportRow->addWidget(new QLabel(QStringLiteral("Unterstützen Sie"), support));
    donation_ = pictureButton(heartPicture(), QStringLiteral("Spenden"), links_.donation);
    donation_->setObjectName(QStringLiteral("donationButton"));
    supportRow->addWidget(donation_);
    supportRow->addWidget(new QLabel(QStringLiteral("die Entwicklung des Programms"), support));
    layout->addWidget(support);

    close_ = new QPushButton(QStringLiteral("Schließen"), this);
    close_->setObjectName(QStringLiteral("closeButton"));
    close_->setDefault(true);
    // Closing accepts the dialog; setDefault also lets Enter press it.
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close_, 0, Qt::AlignCenter);

    partner_ = new QPushButton(QStringLiteral("mit freundlicher Unterstützung von Scenaro"), this);
    partner_->setObjectName(QStringLiteral("partnerLink"));
    partner_->setFlat(true);
    partner_->setCursor(Qt::PointingHandCursor);
    partner_->setStyleSheet(QStringLiteral("QPushButton { border: none; color: #215dc6; }"));
    connect(partner_, &QPushButton::clicked, this, [this] { browser_.openUrl(links_.partner); });
    layout->addWidget(partner_, 0, Qt::AlignCenter);
    layout->addWidget(centredLabel(
        QStringLiteral("Die Nutzung des Programms ist kostenlos und erfolgt auf eigene Gefahr."),
        this));

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("statusBar"));
    status->setSizeGripEnabled(false);
    const QStringList parts{QStringLiteral("Zelluvo"),
                            QStringLiteral("Version ") + QLatin1String(kProgramVersion),
                            QStringLiteral("Build ") + QLatin1String(kProgramBuild)};
    for (const QString& part : parts) {
        // Stretch 1 gives the three parts equal shares of the bar.
        status->addWidget(new QLabel(part, status), 1);
    }
    layout->addWidget(status);
    // Fixing the size to the hint only after all widgets are added keeps the dialog from being
    // resized.
    setFixedSize(sizeHint());
}

QPushButton* AboutBox::pictureButton(const QPixmap& picture, const QString& name,
                                     const QUrl& target) {
    // Parented to the dialog, which therefore owns and deletes it.
    auto* button = new QPushButton(this);
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setAccessibleName(name);
    // The target address shows as the tooltip; the lambda captures its own copy of the URL, so
    // each button opens its own target.
    button->setToolTip(target.toString());
    connect(button, &QPushButton::clicked, this, [this, target] { browser_.openUrl(target); });
    return button;
}
