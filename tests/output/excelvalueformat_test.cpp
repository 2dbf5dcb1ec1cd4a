/*
 * Checks how ExcelValueFormat, built for one caption, turns a stored value into the text written
 * to the sheet. Known codes become names, and durations, prices and media counts gain their units.
 * Anything it cannot map passes through as stored. This covers empty values, unknown codes,
 * captions without a format and captions in another case.
 */
#include "excelvalueformat.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ExcelValueFormat, FormatsEachCaptionsValuesForExport) {
    // Medientyp 12 and Bildformat 2 lie past the known codes and stay as numbers, and a stored
    // name such as DVD-9 is kept too. Medienanzahl gains its unit only for a number: zwei stays
    // zwei.
    const struct {
        QString caption;
        QString stored;
        QString written;
    } cases[] = {
        {u"Medienanzahl"_s, u"2"_s, u"2 Datenträger"_s},
        {u"Medienanzahl"_s, u""_s, u""_s},
        {u"Medienanzahl"_s, u"zwei"_s, u"zwei"_s},
        {u"Medientyp"_s, u"0"_s, u"DVD-5"_s},
        {u"Medientyp"_s, u"11"_s, u"VHS"_s},
        {u"Medientyp"_s, u"DVD-9"_s, u"DVD-9"_s},
        {u"Medientyp"_s, u"12"_s, u"12"_s},
        {u"Mastering"_s, u"1"_s, u"Kopie (1:1)"_s},
        {u"Mastering"_s, u"3"_s, u"Eigene Aufnahme"_s},
        {u"Mastering"_s, u"Original-DVD"_s, u"Original-DVD"_s},
        {u"Bildtyp"_s, u"0"_s, u"PAL"_s},
        {u"Bildtyp"_s, u"1"_s, u"NTSC"_s},
        {u"Bildtyp"_s, u"SECAM"_s, u"SECAM"_s},
        {u"Bildformat"_s, u"0"_s, u"4:3 Fullscreen"_s},
        {u"Bildformat"_s, u"1"_s, u"16:9 Widescreen"_s},
        {u"Bildformat"_s, u"16:9 Wide"_s, u"16:9 Wide"_s},
        {u"Bildformat"_s, u"2"_s, u"2"_s},
        // The stored number text, the euro sign right after it.
        {u"Preis"_s, u"9.5"_s, u"9.5€"_s},
        {u"Preis"_s, u"12"_s, u"12€"_s},
        {u"Preis"_s, u""_s, u""_s},
        {u"Wertung"_s, u"0"_s, u"keine Wertung"_s},
        {u"Wertung"_s, u"7"_s, u"Gut"_s},
        {u"Wertung"_s, u"10"_s, u"Spitzenklasse"_s},
        // Unlike the list, an empty rating stays empty.
        {u"Wertung"_s, u""_s, u""_s},
        {u"Spieldauer"_s, u"112"_s, u"112 min."_s},
        {u"Spieldauer"_s, u""_s, u""_s},
        // Unlike the list, the age rating stays as stored.
        {u"FSK"_s, u""_s, u""_s},
        {u"FSK"_s, u"16"_s, u"16"_s},
        {u"Region"_s, u"2"_s, u"2"_s},
        {u"Titel"_s, u"1"_s, u"1"_s},
        {u"Nummer"_s, u"17"_s, u"17"_s},
        // Captions compare exactly.
        {u"spieldauer"_s, u"90"_s, u"90"_s},
    };
    for (const auto& c : cases) {
        // Each case builds its own formatter from its caption.
        EXPECT_EQ(ExcelValueFormat(c.caption).correct_overview(c.stored), c.written)
            << c.caption.toStdString() << " " << c.stored.toStdString();
    }
}
