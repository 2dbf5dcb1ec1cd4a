/*
 * Builds one hidden label for each entry of kBadges and shows at most one of them at a time. The
 * constructor makes a QLabel for each entry, drawn for the widget's device pixel ratio at that
 * moment, places it at the entry's corner and keys it by its AgeBadge in badges_. It also sets up
 * a plain-text label below the badges. setRating shows only the label whose key equals the
 * rating's badge, and shows the text label only when the rating carries text.
 */
#include "ageratingarea.h"

#include "detailfont.h"
#include "detailtexts.h"
#include "viewpictures.h"

#include <QLabel>

namespace {

// One entry per badge: its key, its picture, the label's object name, its accessible name and its
// top-left corner inside the area.
struct Badge {
    AgeBadge badge;
    ViewPicture picture;
    const char* name;
    const char* accessibleName;
    QPoint place;
};

// Every standard rating shares one corner, and the two generic badges share another.
constexpr QPoint kStandardPlace{7, 18};
constexpr QPoint kGenericPlace{22, 32};

const Badge kBadges[] = {
    {AgeBadge::Fsk0, ViewPicture::Fsk0, "fsk0", "FSK ohne Altersbeschränkung", kStandardPlace},
    {AgeBadge::Fsk6, ViewPicture::Fsk6, "fsk6", "FSK ab 6 Jahren", kStandardPlace},
    {AgeBadge::Fsk12, ViewPicture::Fsk12, "fsk12", "FSK ab 12 Jahren", kStandardPlace},
    {AgeBadge::Fsk16, ViewPicture::Fsk16, "fsk16", "FSK ab 16 Jahren", kStandardPlace},
    {AgeBadge::Fsk18, ViewPicture::Fsk18, "fsk18", "FSK ab 18 Jahren", kStandardPlace},
    {AgeBadge::Jk, ViewPicture::FskJk, "jk", "Keine Jugendfreigabe (JK/SPIO)", kStandardPlace},
    {AgeBadge::Ungeprueft, ViewPicture::FskUngeprueft, "ungeprueft", "Nicht geprüft",
     kStandardPlace},
    {AgeBadge::Above12, ViewPicture::FskAbove12, "fskAbove12", "Altersfreigabe", kGenericPlace},
    {AgeBadge::UpTo12, ViewPicture::FskUpTo12, "fskUpTo12", "Altersfreigabe", kGenericPlace},
};

}  // namespace

AgeRatingArea::AgeRatingArea(QWidget* parent) : QWidget(parent), text_(new QLabel(this)) {
    text_->setTextFormat(Qt::PlainText);
    for (const Badge& badge : kBadges) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(badge.name));
        label->setAccessibleName(QString::fromUtf8(badge.accessibleName));
        label->setPixmap(viewPicture(badge.picture, devicePixelRatioF()));
        label->setGeometry(QRect(badge.place, viewPictureSize(badge.picture)));
        label->hide();
        badges_[badge.badge] = label;
    }
    text_->setObjectName(QStringLiteral("fsk"));
    text_->setFont(detailFont(15, true));
    text_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Centred under the badges, and wide enough for an age with "Jahre".
    text_->setGeometry(0, 68, 2 * kStandardPlace.x() + viewPictureSize(ViewPicture::Fsk0).width(),
                       20);
    text_->hide();
}

void AgeRatingArea::setRating(const AgeRating& rating) {
    for (const auto& [badge, label] : badges_) {
        // A rating whose badge has no entry in kBadges hides every badge.
        label->setVisible(badge == rating.badge);
    }
    text_->setText(rating.text);
    // Empty text hides the label, so a standard badge shows alone.
    text_->setVisible(!rating.text.isEmpty());
}
