#include "paneltexts.h"

#include "fielddomains.h"
#include "mediumrecord.h"

#include <QStringList>
#include <cstdlib>

namespace {

const QString kHeading = QStringLiteral("Infos zur DVD");
const QString kTypeCaption = QStringLiteral("Typ: ");
const QString kPictureFormatCaption = QStringLiteral("Bildformat: ");
const QString kAudioCaption = QStringLiteral("Sprachen: ");
const QString kSubtitleCaption = QStringLiteral("Untertitel: ");

QString headingNumber(int visiblenr, HeadingNumber form) {
    if (form == HeadingNumber::AsStored) {
        return QString::number(visiblenr);
    }
    // The sign goes before the zeros, as a formatted number shows it.
    const QString digits = QString::number(std::llabs(visiblenr)).rightJustified(3, u'0');
    return visiblenr < 0 ? QLatin1Char('-') + digits : digits;
}

// The caption followed by the languages, each separated by a comma and a blank; without any
// language the caption loses its trailing blank.
QString languageLine(const QString& caption, const QStringList& languages) {
    if (languages.isEmpty()) {
        return caption.trimmed();
    }
    return caption + languages.join(QStringLiteral(", "));
}

}  // namespace

PanelTexts emptyPanelTexts() {
    return {kHeading, kTypeCaption, kPictureFormatCaption, kAudioCaption, kSubtitleCaption};
}

PanelTexts panelTexts(const MediumRecord& medium, HeadingNumber number) {
    QStringList audioLanguages;
    for (const AudioTrack& track : medium.audioTracks) {
        audioLanguages.append(track.sprache);
    }
    return {
        kHeading + QStringLiteral(" #") + headingNumber(medium.visiblenr, number),
        kTypeCaption + medium.dvdtyp + QStringLiteral(", ") + medium.mastering,
        kPictureFormatCaption + pictureFormats().at(pictureFormatIndexOfStored(medium.bildformat)),
        languageLine(kAudioCaption, audioLanguages),
        languageLine(kSubtitleCaption, medium.subtitleLanguages),
    };
}
