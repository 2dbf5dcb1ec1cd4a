#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The value domains of a record's pick lists and choices, shared by the record dialogs, the
// disc reader, the online lookup and every view that turns a stored value back into a label.
// The seed list of the genre pick list is genrePresets() of the store, which writes it.

// "Typ:" (dvdtyp), 12 items; the disc reader selects them by position.
const QStringList& dvdTypes();
// "Mastering:", 4 items.
const QStringList& masteringKinds();
// "Bild" (bildtyp): "PAL", "NTSC".
const QStringList& pictureSystems();
// "Format" (bildformat): "4:3 Full", "16:9 Wide".
const QStringList& pictureFormats();
// "Region:", the codes "0" to "6".
const QStringList& regions();
// "FSK:", 7 items; free text is accepted as well.
const QStringList& ageRatings();
// "Wertung:", 11 items; a record stores the position 0 to 10.
const QStringList& ratingLabels();
// The language pickers of audio tracks and subtitles, 8 items.
const QStringList& trackLanguages();
// The audio format picker, 6 items.
const QStringList& audioFormats();
// The subtitle attribute picker, 11 items.
const QStringList& subtitleAttributes();

// Positions a new record starts with and fallbacks fall back to.
inline constexpr int kDvd9Index = 1;
inline constexpr int kOriginalDvdIndex = 0;
inline constexpr int kPalIndex = 0;
inline constexpr int kWidescreenIndex = 1;
inline constexpr int kEuropeRegionIndex = 2;
inline constexpr int kAnyRegionIndex = 0;
inline constexpr int kNoRatingIndex = 0;

// "Medien": the number of discs of a medium.
inline constexpr int kMinMediaCount = 1;
inline constexpr int kMaxMediaCount = 99;

// The label of a rating position. A position outside 0 to 10 cannot come from the dialogs;
// it shows as its number, so a damaged value stays visible instead of posing as a rating.
QString ratingLabel(int index);

// The label for a stored wertung text: empty counts as 0; text that is no whole number is
// shown unchanged.
QString ratingLabelOfStored(const QString& stored);

// The position of the item that equals the text, ignoring case, as a pick list matches what is
// typed into it.
std::optional<int> itemIndex(const QStringList& items, const QString& text);

// The position that a stored whole number names (a code such as "1" in bildtyp), or nothing
// when the text is no whole number or no item has that position.
std::optional<int> codeIndex(const QStringList& items, const QString& stored);
// The item at that position, as the list shows legacy codes.
std::optional<QString> labelOfCode(const QStringList& items, const QString& stored);

// The "Bild" choice a stored bildtyp selects: the code "0" or "1", or one of the labels that
// some files hold instead; anything else selects "PAL".
int pictureSystemIndexOfStored(const QString& stored);

// The "Format" choice a stored bildformat selects: "0" or "1", or one of the labels; codes
// from 2 up and anything else select "16:9 Wide".
int pictureFormatIndexOfStored(const QString& stored);
