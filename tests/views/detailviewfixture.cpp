/*
 * Builds the media that detail view tests need and opens the view on them. storeMedium puts a
 * medium's nummer and a visible number 100 higher ahead of the caller's columns. addAudio and
 * addSubtitle write track rows into the sprachen and untertitel tables by nummer, and
 * storeRichMedium uses all three to store one fully filled medium. open fills the view from the
 * collection's database and shows it, so media must be stored before it is called. fire delivers a
 * timer's event at once, so a test need not wait out the interval.
 */
#include "detailviewfixture.h"

#include "testpictures.h"

#include <QTimerEvent>

using namespace Qt::StringLiterals;

void DetailViewTest::storeMedium(int nummer, const MediumValues& fields) {
    // The two key columns come first and the caller's fields follow in their order, so
    // storeMedium(5, fields) stores nummer 5 and visiblenr 105 ahead of fields.
    MediumValues values{{u"nummer"_s, nummer}, {u"visiblenr"_s, nummer + 100}};
    values.insert(values.end(), fields.begin(), fields.end());
    collection.addMedium(values);
}

void DetailViewTest::addAudio(int nummer, const QString& sprache, const QString& tonformat) {
    // The placeholders are bound in list order: nummer, sprache, tonformat.
    collection.database.execSQL(
        u"insert into sprachen (nummer, sprache, tonformat) values (?, ?, ?)"_s,
        {nummer, sprache, tonformat});
}

void DetailViewTest::addSubtitle(int nummer, const QString& sprache) {
    // The attribute column gets a null QString, so each subtitle row carries only its medium and
    // language.
    collection.database.execSQL(
        u"insert into untertitel (nummer, sprache, attribute) values (?, ?, ?)"_s,
        {nummer, sprache, QString()});
}

void DetailViewTest::storeRichMedium(int nummer) {
    QString description;
    // Twelve repetitions of the same two sentences give a long description.
    for (int i = 0; i < 12; ++i) {
        description +=
            u"Die Besatzung des Raumfrachters Nostromo empfängt auf dem Heimweg ein "
            u"Notsignal und landet auf einem unbekannten Planeten. "_s;
    }
    storeMedium(
        nummer,
        {{u"titel"_s, u"Alien - Das unheimliche Wesen aus einer fremden Welt"_s},
         {u"originaltitel"_s, u"Alien"_s},
         {u"darsteller"_s,
          u"Sigourney Weaver, Tom Skerritt, Veronica Cartwright, Harry Dean Stanton, John Hurt, "
          u"Ian Holm, Yaphet Kotto, Bolaji Badejo, Helen Horton"_s},
         {u"regie"_s, u"Ridley Scott"_s},
         {u"produzent"_s, u"Gordon Carroll, David Giler, Walter Hill"_s},
         {u"musik"_s, u"Jerry Goldsmith"_s},
         {u"genre"_s, u"Science-Fiction, Horror"_s},
         {u"buch"_s, u"Dan O'Bannon, Ronald Shusett"_s},
         {u"visuelle_effekte"_s, u"H. R. Giger, Carlo Rambaldi, Brian Johnson, Nick Allder"_s},
         {u"kostueme"_s, u"John Mollo"_s},
         {u"laufzeit"_s, u"117"_s},
         {u"dvdtyp"_s, u"DVD-Video"_s},
         {u"mastering"_s, u"Original DVD"_s},
         {u"bildtyp"_s, u"0"_s},
         {u"bildformat"_s, u"1"_s},
         {u"beschreibung"_s, description},
         {u"fsk"_s, u"16"_s},
         {u"wertung"_s, 9},
         {u"medienanzahl"_s, 2},
         {u"ean"_s, u"400638133393"_s},
         {u"preis"_s, 12.5},
         {u"kommentar"_s,
          u"<b>Director's Cut</b> mit neuen Szenen.<br>Die <i>Kinofassung</i> liegt als "
          u"zweite Disc bei.<br><br><u>Bild:</u> sehr gut, <u>Ton:</u> gut."_s},
         {u"region"_s, u"2"_s},
         {u"dvdextras"_s,
          u"Audiokommentar von Ridley Scott und den Darstellern der Crew\nMaking-of\n"
          u"Entfallene Szenen\nKinotrailer\nBildergalerie"_s},
         {u"datum"_s, u"1979"_s},
         {u"cover_thumb"_s, plainJpeg(QSize(120, 169), Qt::darkGreen)}});
    // Four audio tracks and three subtitles, each in a different language, so every track list has
    // several entries.
    addAudio(nummer, u"Deutsch"_s, u"DD 5.1"_s);
    addAudio(nummer, u"Englisch"_s, u"DTS"_s);
    addAudio(nummer, u"Französisch"_s, u"DD 2.0"_s);
    addAudio(nummer, u"Italienisch"_s, u"Mono"_s);
    addSubtitle(nummer, u"Deutsch"_s);
    addSubtitle(nummer, u"Englisch"_s);
    addSubtitle(nummer, u"Niederländisch"_s);
}

void DetailViewTest::open(int nummer, const QString& coverFolder) {
    // A fatal assertion in a void helper returns only from this helper, so on failure show is
    // skipped but the calling test carries on.
    ASSERT_TRUE(view.fill(nummer, coverFolder));
    view.show();
}

void fire(QTimer& timer) {
    // A stopped QTimer has no valid timer id, so the event below would not match it; the assertion
    // reports that instead.
    ASSERT_TRUE(timer.isActive());
    // An event carrying the timer's own id is handled by the QTimer as an expiry, so timeout is
    // emitted synchronously inside sendEvent.
    QTimerEvent event(timer.timerId());
    QCoreApplication::sendEvent(&timer, &event);
}
