/*
 * Runs exportHtmlPage end to end on a test collection of three media. ScriptedPrompts answers the
 * file dialog and message boxes, and RecordingProgress counts progress calls. Each test then reads
 * the written file back through parseHtmlPage or as raw bytes. SetUp fills the collection, and
 * exportTo queues the chosen file name before each export with a given list order. The cases cover
 * row content and order, the byte encoding, file naming, cancelling and replacing. They also cover
 * read-only and full file systems on tmpfs mounts, engine errors, and refusing to write over the
 * collection file.
 */
#include "htmlexport.h"
#include "database.h"
#include "dberror.h"
#include "htmlfile.h"
#include "parsedpage.h"
#include "recordingprogress.h"
#include "scriptedprompts.h"
#include "testcollection.h"
#include "testfiles.h"
#include "tmpfsmount.h"
#include "win1252.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The media in the order of their titles, as the list shows them first.
const std::vector<int> kByTitle{2, 3, 1};
// The header row as the parser reads it back; every parsed page starts with it.
const QStringList kHeader{u"Nummer"_s, u"Titel"_s, u"Darsteller"_s, u"Genre"_s, u"Laufzeit"_s};

// Hidden files are listed too, so any file the export leaves behind, hidden or not, makes the
// folder comparisons fail.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // An ASSERT here returns only from this helper, not from the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class HtmlExportTest : public testing::Test {
protected:
    void SetUp() override {
        // The third argument of listedMedium is the number shown in the Nummer column, as kTom,
        // kAlien and kCafe show: medium 1 shows 12, 2 shows 3, 3 shows 7.
        collection.addMedia({listedMedium(1, u"Tom & Jerry <Die \"Rückkehr\">"_s, 12, u"95"_s),
                             listedMedium(2, u"Alien"_s, 3, u"117"_s),
                             listedMedium(3, u"Café Noir"_s, 7, u"170"_s)});
        // Medium 1 gathers the hard cases: markup characters, letters that become character
        // references, and letters the code page holds as single bytes.
        collection.set(1, u"darsteller"_s, u"Łukasz Żak & Zoë"_s);
        collection.set(1, u"genre"_s, u"Komödie"_s);
        collection.set(2, u"darsteller"_s, u"Sigourney Weaver"_s);
        collection.set(2, u"genre"_s, u"Science-Fiction"_s);
        // A null running time reaches the page as empty text, so Alien's cell holds only " min.".
        collection.set(2, u"laufzeit"_s, QVariant());
        collection.set(3, u"darsteller"_s, u"花樣年華 <Maggie Cheung>"_s);
        collection.set(3, u"genre"_s, u"Drama"_s);
    }

    // Runs the export with `chosen` as the user's answer to the file dialog.
    void exportTo(const QString& chosen, const std::vector<int>& shown = kByTitle) {
        prompts.chooseFile(chosen);
        exportHtmlPage(database, shown, prompts, progress);
    }

    TestCollection collection;
    // These members refer into the collection and are initialised after it, because collection is
    // declared first.
    const QTemporaryDir& folder = collection.folder;
    const QString collectionPath = collection.path();
    // The page folder. Most tests create it; the file system tests mount a tmpfs on it instead.
    const QString pages = folder.filePath(u"seiten"_s);
    Database& database = collection.database;
    ScriptedPrompts prompts;
    RecordingProgress progress;
};

// Expected parsed rows: texts come back as stored, unescaped, and the running time gains " min.".
const QStringList kTom{u"12"_s, u"Tom & Jerry <Die \"Rückkehr\">"_s, u"Łukasz Żak & Zoë"_s,
                       u"Komödie"_s, u"95 min."_s};
const QStringList kAlien{u"3"_s, u"Alien"_s, u"Sigourney Weaver"_s, u"Science-Fiction"_s,
                         u" min."_s};
const QStringList kCafe{u"7"_s, u"Café Noir"_s, u"花樣年華 <Maggie Cheung>"_s, u"Drama"_s,
                        u"170 min."_s};

TEST_F(HtmlExportTest, AParserReadsOneRowPerMediumWithTheTextsAsStored) {
    ASSERT_TRUE(QDir().mkpath(pages));
    exportTo(pages + u"/liste.htm"_s);
    EXPECT_TRUE(prompts.messages().empty());

    const ParsedPage page = parseHtmlPage(pages + u"/liste.htm"_s);
    ASSERT_TRUE(page.parsed) << page.error.toStdString();
    EXPECT_EQ(page.title, u"Meine Film-Sammlung"_s);
    ASSERT_EQ(page.rows.size(), 4U);
    EXPECT_EQ(page.rows[0], kHeader);
    // With kByTitle (2, 3, 1) the data rows are Alien, Café Noir, then Tom.
    EXPECT_EQ(page.rows[1], kAlien);
    EXPECT_EQ(page.rows[2], kCafe);
    EXPECT_EQ(page.rows[3], kTom);
}

TEST_F(HtmlExportTest, TheFileIsWindows1252WithCrLfLineEnds) {
    ASSERT_TRUE(QDir().mkpath(pages));
    exportTo(pages + u"/liste.htm"_s);
    QFile file(pages + u"/liste.htm"_s);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    EXPECT_TRUE(bytes.startsWith("<html>\r\n\r\n<head>\r\n"));
    EXPECT_TRUE(bytes.endsWith("</body>\r\n</html>\r\n"));
    // Both counts are 63, so every line feed belongs to a CR LF pair. 63 is the line count of the
    // built-in template filled with three media.
    EXPECT_EQ(bytes.count("\r\n"), 63);
    EXPECT_EQ(bytes.count('\n'), 63);
    // é, ö and ë are single bytes; characters the code page lacks are references.
    EXPECT_TRUE(bytes.contains("Caf\xE9 Noir"));
    EXPECT_TRUE(
        bytes.contains("Kom\xF6"
                       "die"));
    EXPECT_TRUE(bytes.contains("&#321;ukasz &#379;ak &amp; Zo\xEB"));
    EXPECT_TRUE(bytes.contains("&#33457;&#27171;&#24180;&#33775; &lt;Maggie Cheung&gt;"));
    EXPECT_TRUE(
        bytes.contains("Tom &amp; Jerry &lt;Die &quot;R\xFC"
                       "ckkehr&quot;&gt;"));
    EXPECT_FALSE(bytes.contains("\xC3"));
    // Decoding and then encoding again gives the same bytes, so the file holds no byte sequence
    // the code page fails to round-trip.
    EXPECT_EQ(win1252::fromUnicode(win1252::toUnicode(bytes)), bytes);
}

TEST_F(HtmlExportTest, ThePageFollowsTheListsOrderAndShowsOnlyTheMediaItShows) {
    ASSERT_TRUE(QDir().mkpath(pages));
    // The list shows only media 1 and 3, and the page holds just their rows, in the order given.
    exportTo(pages + u"/liste.htm"_s, {1, 3});
    const ParsedPage page = parseHtmlPage(pages + u"/liste.htm"_s);
    ASSERT_TRUE(page.parsed) << page.error.toStdString();
    EXPECT_EQ(page.rows, (std::vector<QStringList>{kHeader, kTom, kCafe}));

    // A medium removed since the list was read is left out.
    exportTo(pages + u"/alle.htm"_s, {3, 99, 2, 1});
    const ParsedPage all = parseHtmlPage(pages + u"/alle.htm"_s);
    ASSERT_TRUE(all.parsed) << all.error.toStdString();
    // Id 99 gives no row, and the remaining media keep the given order 3, 2, 1.
    EXPECT_EQ(all.rows, (std::vector<QStringList>{kHeader, kCafe, kAlien, kTom}));
}

TEST_F(HtmlExportTest, AnEmptyListGivesOneRowOfEmptyCells) {
    ASSERT_TRUE(QDir().mkpath(pages));
    exportTo(pages + u"/leer.htm"_s, {});
    const ParsedPage page = parseHtmlPage(pages + u"/leer.htm"_s);
    ASSERT_TRUE(page.parsed) << page.error.toStdString();
    // With no media the repeated row is still written once with empty placeholders, so the running
    // time cell keeps only " min.".
    EXPECT_EQ(page.rows,
              (std::vector<QStringList>{kHeader, {u""_s, u""_s, u""_s, u""_s, u" min."_s}}));
}

struct NameCase {
    const char* chosen;
    const char* written;
};

// Only a name whose last path part has no dot gets .htm. A dot in a folder name, as in /daten.alt,
// is not taken as an extension.
TEST(HtmlFileNameTest, OnlyANameWithoutExtensionGetsHtm) {
    const NameCase cases[] = {
        {"/daten/liste", "/daten/liste.htm"},
        {"/daten/liste.htm", "/daten/liste.htm"},
        {"/daten/liste.html", "/daten/liste.html"},
        {"/daten/liste.txt", "/daten/liste.txt"},
        {"/daten/meine.filme", "/daten/meine.filme"},
        {"/daten.alt/liste", "/daten.alt/liste.htm"},
        {"liste", "liste.htm"},
    };
    for (const NameCase& name : cases) {
        EXPECT_EQ(htmlFileName(QString::fromUtf8(name.chosen)), QString::fromUtf8(name.written))
            << name.chosen;
    }
}

TEST_F(HtmlExportTest, TheChosenNameGetsHtmOnlyWithoutExtension) {
    ASSERT_TRUE(QDir().mkpath(pages));
    exportTo(pages + u"/liste"_s);
    exportTo(pages + u"/seite.html"_s);
    // Both files are written under the names htmlFileName gives, and nothing else is left in the
    // folder.
    EXPECT_EQ(filesIn(pages), (QStringList{u"liste.htm"_s, u"seite.html"_s}));
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(HtmlExportTest, TheDialogOffersHtmlFiles) {
    prompts.chooseFile(std::nullopt);
    exportHtmlPage(database, kByTitle, prompts, progress);
    ASSERT_EQ(prompts.fileRequests().size(), 1U);
    // A cancelled dialog is still recorded, so the filter it was opened with can be checked.
    EXPECT_EQ(prompts.fileRequests()[0].filter,
              u"HTML-Dateien (*.htm, *html)|*.htm;*.html|Alle Dateien (*.*)|*.*"_s);
}

TEST_F(HtmlExportTest, CancellingWritesNothing) {
    ASSERT_TRUE(QDir().mkpath(pages));
    prompts.chooseFile(std::nullopt);
    exportHtmlPage(database, kByTitle, prompts, progress);
    EXPECT_TRUE(filesIn(pages).isEmpty());
    EXPECT_EQ(filesIn(folder.path()), QStringList{u"movies.mdb"_s});
    EXPECT_TRUE(prompts.messages().empty());
    // Cancelling ends the export before any file, message or progress.
    EXPECT_EQ(progress.begun, 0);
}

TEST_F(HtmlExportTest, AnExistingFileIsReplaced) {
    ASSERT_TRUE(QDir().mkpath(pages));
    writeFile(pages + u"/liste.htm"_s, QByteArray(100000, 'x'));
    exportTo(pages + u"/liste.htm"_s);
    const ParsedPage page = parseHtmlPage(pages + u"/liste.htm"_s);
    ASSERT_TRUE(page.parsed) << page.error.toStdString();
    EXPECT_EQ(page.rows.size(), 4U);
    EXPECT_EQ(filesIn(pages), QStringList{u"liste.htm"_s});
    // Progress runs once, with a total of 3, one for each shown medium.
    EXPECT_EQ(progress.begun, 1);
    EXPECT_EQ(progress.ended, 1);
    EXPECT_EQ(progress.totals, std::vector<qint64>{3});
}

TEST_F(HtmlExportTest, AReadOnlyFolderGetsAnErrorBoxAndNoFile) {
    // A 1 MiB tmpfs mounted read-only on the page folder. If mounting is not possible, the test is
    // skipped with the mount's error.
    TmpfsMount mount(pages, 1024 * 1024, TmpfsMount::Access::ReadOnly);
    if (!mount.isMounted()) {
        GTEST_SKIP() << mount.error().toStdString();
    }
    prompts.answer(Answer::Ok);
    exportTo(pages + u"/liste"_s);
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Error);
    // The message names the file with .htm already added to the chosen name.
    EXPECT_EQ(prompts.lastText(),
              u"Die Datei %1 konnte nicht geschrieben werden."_s.arg(pages + u"/liste.htm"_s));
    EXPECT_TRUE(filesIn(pages).isEmpty());
}

TEST_F(HtmlExportTest, AFullFileSystemKeepsThePreviousFile) {
    std::vector<MediumValues> many;
    std::vector<int> shown;
    // 300 rows of ten lines each outgrow the 64 KiB tmpfs below, so writing the page runs out of
    // space.
    for (int nummer = 1; nummer <= 300; ++nummer) {
        many.push_back(listedMedium(nummer, u"Film %1"_s.arg(nummer), nummer, u"90"_s));
        shown.push_back(nummer);
    }
    const QString bigCollection = folder.filePath(u"gross.mdb"_s);
    createCollection(bigCollection, many);
    database.close();
    // The fixture's database is switched to the big collection, and the export reads from it.
    database.open(bigCollection);

    TmpfsMount mount(pages, 64 * 1024);
    if (!mount.isMounted()) {
        GTEST_SKIP() << mount.error().toStdString();
    }
    // A short old file that the failed export must leave in place with its bytes unchanged.
    writeFile(pages + u"/liste.htm"_s, "alt");
    prompts.answer(Answer::Ok);
    exportTo(pages + u"/liste.htm"_s, shown);
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(filesIn(pages), QStringList{u"liste.htm"_s});
    EXPECT_EQ(fileBytes(pages + u"/liste.htm"_s), QByteArray("alt"));
    // Progress is ended even though the write failed.
    EXPECT_EQ(progress.ended, 1);
}

TEST_F(HtmlExportTest, AnEngineErrorLeavesNoFile) {
    ASSERT_TRUE(QDir().mkpath(pages));
    prompts.chooseFile(pages + u"/liste.htm"_s);
    // Dropping the table haupt makes reading the media fail, and the DbError passes out of the
    // export.
    database.execSQL(u"drop table haupt"_s);
    EXPECT_THROW(exportHtmlPage(database, kByTitle, prompts, progress), DbError);
    EXPECT_TRUE(filesIn(pages).isEmpty());
    // Whatever progress was begun is ended on the way out of the error.
    EXPECT_EQ(progress.ended, progress.begun);
}

// Choosing the collection file itself gets an information box instead of a write, and no progress
// begins.
TEST_F(HtmlExportTest, TheCollectionFileIsNeverOverwritten) {
    const QByteArray before = fileBytes(collectionPath);
    prompts.answer(Answer::Ok);
    exportTo(collectionPath);
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Information);
    EXPECT_EQ(fileBytes(collectionPath), before);
    EXPECT_EQ(progress.begun, 0);
}

}  // namespace
