/*
 * Shows a medium's picture format, medium type, running time, region code and video standard in a
 * box 129 pixels wide. The constructor places centred plain-text labels at fixed spots. It also
 * stacks seven region picture labels at one place, all hidden. setFormat sets the texts and shows
 * only the region label whose code equals the given region. A nullopt or a value outside 0 to 6
 * shows no region picture. paintEvent draws the header band and the frames around the whole box,
 * the medium type and the video standard.
 */
#include "formatbox.h"

#include "detailfont.h"
#include "trackgrid.h"
#include "viewpictures.h"

#include <QLabel>
#include <QPainter>

namespace {

constexpr int kWidth = 129;
constexpr int kInset = 8;
// Inset 8 on both sides: the box runs from x 8 to 121, 113 pixels wide.
constexpr QRect kMediumTypeBox{kInset, 28, kWidth - 2 * kInset, 20};
constexpr QPoint kRegionPlace{12, 77};
// The video standard box starts at x 46, to the right of the region picture at x 12. It ends at
// the same right inset, 129 − 46 − 8 = 75 pixels wide.
constexpr QRect kVideoStandardBox{46, 75, kWidth - 46 - kInset, 28};

QLabel* centred(const QString& name, const QRect& place, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Stored texts are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(place);
    return label;
}

}  // namespace

FormatBox::FormatBox(QWidget* parent)
    : QWidget(parent),
      pictureFormat_(
          centred(QStringLiteral("bildformat"), QRect(0, 0, kWidth, kGridHeaderHeight), this)),
      mediumType_(centred(QStringLiteral("dvdformat"), kMediumTypeBox, this)),
      runningTime_(centred(QStringLiteral("laufzeit"), QRect(0, 52, kWidth, 18), this)),
      videoStandard_(centred(QStringLiteral("videoStandard"), kVideoStandardBox, this)) {
    pictureFormat_->setFont(detailFont(kEightPoint, true));
    mediumType_->setFont(detailFont(kEightPoint, true));
    videoStandard_->setFont(detailFont(19, true));
    for (int code = 0; code < 7; ++code) {
        const auto picture =
            static_cast<ViewPicture>(static_cast<int>(ViewPicture::Region0) + code);
        auto* region = new QLabel(this);
        region->setObjectName(QStringLiteral("r%1").arg(code));
        region->setPixmap(viewPicture(picture, devicePixelRatioF()));
        region->setGeometry(QRect(kRegionPlace, viewPictureSize(picture)));
        region->setAccessibleName(code == 0 ? QStringLiteral("Regionalcode 0 (alle Regionen)")
                                            : QStringLiteral("Regionalcode %1").arg(code));
        region->hide();
        regions_.at(code) = region;
    }
}

void FormatBox::setFormat(const QString& pictureFormat, const QString& mediumType,
                          const QString& runningTime, std::optional<int> region,
                          const QString& videoStandard) {
    pictureFormat_->setText(pictureFormat);
    mediumType_->setText(mediumType);
    runningTime_->setText(runningTime);
    for (int code = 0; code < 7; ++code) {
        // An empty optional compares unequal to every code, so all seven pictures are hidden.
        regions_.at(code)->setVisible(region == code);
    }
    videoStandard_->setText(videoStandard);
}

void FormatBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(0, 0, width(), kGridHeaderHeight, kGridHeaderColour);
    painter.setPen(kGridLineColour);
    // With a one-pixel pen, drawRect covers one pixel more than the rectangle. Shrinking by one
    // keeps the right and bottom edges inside the widget and the boxes.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawLine(0, kGridHeaderHeight, width(), kGridHeaderHeight);
    painter.drawRect(kMediumTypeBox.adjusted(0, 0, -1, -1));
    painter.drawRect(kVideoStandardBox.adjusted(0, 0, -1, -1));
}
