/*
 * Drives the lookup dialog end to end against a reference server started per test, with switches
 * that slow it, silence it, make it fail or announce an update. Each test opens the add or edit
 * dialog, clicks its lookup link and scripts the modal lookup dialog through whenModalOpens. The
 * script runs the start timer's search directly, snapshots the dialog into Shown, picks a hit and
 * finishes. The test then checks the record form, the server's upload log and any prompts. start()
 * must run before the other helpers, because the dialogs are built on the services it creates.
 */
#include "lookupdialog.h"
#include "adddialog.h"
#include "editdialog.h"
#include "errorhandler.h"
#include "fixedclock.h"
#include "hoverlink.h"
#include "partnerbanner.h"
#include "recordform.h"
#include "referenceserver.h"
#include "scriptedprompts.h"
#include "testcollection.h"
#include "testonlineservices.h"
#include "tinyproxy.h"
#include "visiblenumbers.h"
#include "whenmodalopens.h"
#include "win1252.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Compared word for word with the single error prompt in the critical-update test.
const QString kCriticalUpdate =
    u"Ein kritisches Programmupdate liegt auf unserem Server bereit. MovieDB ist deaktiviert, "
    u"bis das Update durchgeführt wurde."_s;

// The lines of an upload as the server received them, by name; the count line under
// "medienzahl".
std::map<QString, QString> uploadedLines(const QByteArray& body) {
    // The body is form-encoded: it is split at '&', '+' is turned back into a space before
    // percent-decoding so that an encoded "%2B" stays a plus, and the bytes are read as
    // Windows-1252.
    std::map<QString, QString> lines;
    for (const QByteArray& line : body.split('&')) {
        const QString text =
            win1252::toUnicode(QByteArray::fromPercentEncoding(QByteArray(line).replace('+', ' ')));
        // Leading, trailing or doubled '&' give empty pieces, which are skipped.
        if (text.isEmpty()) {
            continue;
        }
        const qsizetype equals = text.indexOf(u'=');
        if (equals < 0) {
            // Example: the piece "medienzahl1" has no '=' and is stored as lines["medienzahl"] =
            // "medienzahl1".
            lines[u"medienzahl"_s] = text;
        } else {
            // Splits at the first '=', so a value may itself contain '='.
            lines[text.left(equals)] = text.mid(equals + 1);
        }
    }
    return lines;
}

// What the lookup dialog showed at one moment.
struct Shown {
    QString status;
    QStringList titles;
    QStringList ids;
    bool extendedListOffered = false;
    bool listEnabled = false;
    bool finishOffered = false;
    // The progress bar's value in percent; the tests expect 100 once a search has ended.
    int progress = 0;
};

class LookupDialogTest : public ::testing::Test {
protected:
    // Starts the reference server with `switches` and the record dialogs on it.
    void start(const QStringList& switches = {}) {
        // The order is required: the services need the server's base address, and both dialogs
        // need the services; mainWindow becomes their parent.
        server = std::make_unique<ReferenceServer>(switches);
        online = std::make_unique<TestOnlineServices>(server->baseAddress());
        adding =
            std::make_unique<AddDialog>(collection.database, collection.tables, numbers, prompts,
                                        online->services(), errors, clock, &mainWindow);
        editing = std::make_unique<EditDialog>(collection.database, collection.tables, numbers,
                                               prompts, online->services(), errors, &mainWindow);
    }

    // Types `title` into the add dialog and clicks "MovieDB"; `script` runs in the lookup dialog
    // once it is in front.
    void lookUpFromAddDialog(const QString& title,
                             const std::function<void(LookupDialog&)>& script) {
        openAddDialog(title);
        runLookup(*adding->findChild<HoverLink*>(u"lookupLink"_s), script);
    }

    void openAddDialog(const QString& title) {
        adding->openForNewMedia();
        adding->form().controls().titel->setText(title);
    }

    void runLookup(HoverLink& link, const std::function<void(LookupDialog&)>& script) {
        bool ran = false;
        // The script is registered before the click because the modal dialog blocks inside click()
        // until it closes; ran catches a dialog that never opened.
        whenModalOpens<LookupDialog>([&](LookupDialog& lookup) {
            script(lookup);
            ran = true;
        });
        link.click();
        ASSERT_TRUE(ran);
    }

    // The search the start timer runs, without waiting for it.
    static void search(LookupDialog& lookup) {
        // The dialog must have armed its start timer on opening. Invoking timeout runs the
        // connected search now, and the tests read the result right after the call returns.
        ASSERT_TRUE(lookup.startTimer().isActive());
        QMetaObject::invokeMethod(&lookup.startTimer(), "timeout");
    }

    static Shown shown(const LookupDialog& lookup) {
        // The braced values follow Shown's field order, so reordering Shown's fields means
        // reordering these.
        Shown seen{lookup.statusText(),
                   {},
                   {},
                   lookup.extendedListLink().isVisible(),
                   lookup.hitList().isEnabled(),
                   lookup.finishLink().isVisible(),
                   lookup.progress()};
        for (int row = 0; row < lookup.hitList().topLevelItemCount(); ++row) {
            // Column 0 holds the title and column 1 the dvdid.
            seen.titles << lookup.hitList().topLevelItem(row)->text(0);
            seen.ids << lookup.hitList().topLevelItem(row)->text(1);
        }
        return seen;
    }

    // Chooses the hit with this dvdid and clicks "Abschließen".
    static void take(LookupDialog& lookup, const QString& dvdid) {
        QTreeWidget& list = lookup.hitList();
        // Every matching row becomes current in turn; the assertion then demands exactly one
        // selected row before finishing.
        for (int row = 0; row < list.topLevelItemCount(); ++row) {
            if (list.topLevelItem(row)->text(1) == dvdid) {
                list.setCurrentItem(list.topLevelItem(row));
            }
        }
        ASSERT_EQ(list.selectedItems().size(), 1);
        lookup.finishLink().click();
    }

    std::map<QString, QString> addDialogTexts() const {
        // The keys match the names used in uploadedLines, so texts and uploads can be compared by
        // name.
        const RecordControls& c = adding->form().controls();
        return {{u"titel"_s, c.titel->text()},
                {u"darsteller"_s, c.darsteller->text()},
                {u"regie"_s, c.regie->text()},
                {u"musik"_s, c.musik->text()},
                {u"datum"_s, c.datum->text()},
                {u"fsk"_s, c.fsk->currentText()},
                {u"genre"_s, c.genre->currentText()},
                {u"laufzeit"_s, c.laufzeit->text()},
                {u"drehbuch"_s, c.drehbuch->text()},
                {u"produzent"_s, c.produzent->text()},
                {u"kostueme"_s, c.kostueme->text()},
                {u"effekte"_s, c.effekte->text()},
                {u"beschreibung"_s, c.beschreibung->toPlainText()},
                {u"ean"_s, c.ean->text()},
                {u"preis"_s, c.preis->text()},
                {u"medienanzahl"_s, c.medienanzahl->text()},
                {u"originaltitel"_s, c.originaltitel->text()},
                {u"region"_s, c.region->currentText()},
                {u"dvdextras"_s, c.dvdextras->toPlainText()}};
    }

    TestCollection collection;
    VisibleNumbers numbers;
    ScriptedPrompts prompts;
    ErrorHandler errors{prompts};
    // A fixed clock keeps date-dependent values the same on every run.
    FixedClock clock{QDate(2026, 12, 13)};
    QWidget mainWindow;
    // The pointers are destroyed before mainWindow, so the dialogs are deleted by their unique_ptr
    // and removed from their parent first.
    std::unique_ptr<ReferenceServer> server;
    std::unique_ptr<TestOnlineServices> online;
    std::unique_ptr<AddDialog> adding;
    std::unique_ptr<EditDialog> editing;
};

TEST_F(LookupDialogTest, ListsTheMakersHitsAndFillsTheAddDialogWithTheChosenFilm) {
    start();
    Shown listed;
    QRgb rowColour = 0;
    bool closedAfter = false;
    lookUpFromAddDialog(u"Höhle"_s, [&](LookupDialog& lookup) {
        EXPECT_EQ(lookup.objectName(), u"lookupForAddDialog"_s);
        EXPECT_EQ(lookup.windowTitle(), u"MovieDB"_s);
        // Before the search runs, the status shows that the dialog is still connecting.
        EXPECT_EQ(lookup.statusText(), u"Verbinden..."_s);
        search(lookup);
        listed = shown(lookup);
        rowColour = lookup.hitList().topLevelItem(0)->background(0).color().rgb();
        // A screenshot is saved only when the environment variable names a directory.
        const QString screenshots = qEnvironmentVariable("ZELLUVO_SCREENSHOT_DIR");
        if (!screenshots.isEmpty()) {
            EXPECT_TRUE(lookup.grab().save(QDir(screenshots).filePath(u"zelluvo-moviedb.png"_s)));
        }
        take(lookup, u"4711"_s);
        // Finishing with a hit is expected to close the dialog.
        closedAfter = !lookup.isVisible();
    });

    EXPECT_EQ(listed.status, u"Liste verfügbar."_s);
    EXPECT_EQ(listed.titles, QStringList{u"Die Höhle der Füchse"_s});
    EXPECT_TRUE(listed.extendedListOffered);
    EXPECT_TRUE(listed.finishOffered);
    EXPECT_EQ(listed.progress, 100);
    // The first row is cream.
    EXPECT_EQ(rowColour, qRgb(255, 251, 240));
    EXPECT_TRUE(closedAfter);
    const std::map<QString, QString> expected{
        {u"titel"_s, u"Die Höhle der Füchse"_s},
        {u"darsteller"_s, u"Anna Weiß, Jörg Maier"_s},
        {u"regie"_s, u"Björn Krämer"_s},
        {u"musik"_s, u"Clara Öhler"_s},
        {u"datum"_s, u"1998"_s},
        // "Freigegeben ab 12 Jahren" holds a capital J.
        {u"fsk"_s, u"18"_s},
        {u"genre"_s, u"Abenteuer"_s},
        {u"laufzeit"_s, u"104"_s},
        {u"drehbuch"_s, u"Björn Krämer, Nina Groß"_s},
        {u"produzent"_s, u"Falk Ebersbach"_s},
        {u"kostueme"_s, u"Grete Müller"_s},
        {u"effekte"_s, u"Lichtwerk GmbH"_s},
        {u"beschreibung"_s,
         u"Zwei Geschwister finden im Stadtwald eine Höhle, in der eine Füchsin ihre Jungen "
         u"versteckt. Als der Wald einem Einkaufszentrum weichen soll, schmieden sie einen Plan."_s},
        {u"ean"_s, u"4001234567891"_s},
        {u"preis"_s, u"12.99"_s},
        {u"medienanzahl"_s, u"01"_s},
        {u"originaltitel"_s, u"The Den of Foxes"_s},
        {u"region"_s, u"2"_s},
        {u"dvdextras"_s, u"Kinotrailer\nMaking-of\nInterviews mit den Darstellern"_s}};
    // Compares every control at once, so an unexpected value in any field fails the test.
    EXPECT_EQ(addDialogTexts(), expected);
    // A film of the maker's own database with a producer is not sent back.
    EXPECT_TRUE(server->uploadLog().isEmpty());
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(LookupDialogTest, AMissingValueGetsItsDefaultAndAFilmWithoutProducerIsUploaded) {
    start();
    // The extended cast option is on, but the chosen film has no extended cast.
    online->services().setExtendedCastInfos(true);
    openAddDialog(u"Lübeck"_s);
    // A region chosen before the lookup, to show that an unusable region in the answer leaves it
    // alone.
    adding->form().controls().region->setCurrentIndex(5);
    QString finalStatus;
    runLookup(*adding->findChild<HoverLink*>(u"lookupLink"_s), [&](LookupDialog& lookup) {
        search(lookup);
        take(lookup, u"6033"_s);
        finalStatus = lookup.statusText();
    });

    const std::map<QString, QString> texts = addDialogTexts();
    // The extended cast is empty, so the short one is stored.
    EXPECT_EQ(texts.at(u"darsteller"_s), u"Ilse Brandt, Otto Fährmann"_s);
    EXPECT_EQ(texts.at(u"produzent"_s), u"---"_s);
    EXPECT_EQ(texts.at(u"kostueme"_s), u"---"_s);
    EXPECT_EQ(texts.at(u"effekte"_s), u"---"_s);
    // "2/4" is no whole number: the region chosen before stays.
    EXPECT_EQ(texts.at(u"region"_s), u"5"_s);
    EXPECT_EQ(finalStatus, u"Beendet."_s);
    const QList<QByteArray> uploads = server->uploadLog();
    ASSERT_EQ(uploads.size(), 1);
    const std::map<QString, QString> sent = uploadedLines(uploads.front());
    EXPECT_EQ(sent.at(u"titel"_s), u"Nächte über Lübeck"_s);
    EXPECT_EQ(sent.at(u"darsteller"_s), u"Ilse Brandt, Otto Fährmann"_s);
    EXPECT_EQ(sent.at(u"produzent"_s), u"---"_s);
    EXPECT_EQ(sent.at(u"region"_s), u"5"_s);
    // The upload's count piece holds no '=', so uploadedLines stores it under "medienzahl".
    EXPECT_EQ(sent.at(u"medienzahl"_s), u"medienzahl1"_s);
}

TEST_F(LookupDialogTest, WithoutMakerHitsThePartnerIsAskedAtOnceAndItsFilmIsUploaded) {
    start();
    Shown listed;
    lookUpFromAddDialog(u"Sternenfahrt"_s, [&](LookupDialog& lookup) {
        search(lookup);
        listed = shown(lookup);
        // The partner's ids differ in form from the maker's numeric ids.
        take(lookup, u"SCN0000000042"_s);
    });

    EXPECT_EQ(listed.ids, QStringList{u"SCN0000000042"_s});
    // The partner was already asked, so no extended list is offered.
    EXPECT_FALSE(listed.extendedListOffered);
    EXPECT_EQ(adding->form().controls().titel->text(), u"Sternenfahrt 3000"_s);
    // The partner's answer carries no EAN, so the field stays empty.
    EXPECT_EQ(adding->form().controls().ean->text(), QString());
    const QList<QByteArray> uploads = server->uploadLog();
    ASSERT_EQ(uploads.size(), 1);
    EXPECT_EQ(uploadedLines(uploads.front()).at(u"produzent"_s), u"Sternenfahrt Film"_s);
}

TEST_F(LookupDialogTest, TheExtendedListShowsThePartnersHitsWhoseDetailsComeFromThePartner) {
    start();
    Shown makers;
    Shown partners;
    lookUpFromAddDialog(u"Füchse"_s, [&](LookupDialog& lookup) {
        search(lookup);
        makers = shown(lookup);
        // Switches the list to the partner's hits; the snapshot after it shows the list that
        // take() then picks from.
        lookup.extendedListLink().click();
        partners = shown(lookup);
        take(lookup, u"4711"_s);
    });

    EXPECT_TRUE(makers.extendedListOffered);
    EXPECT_EQ(partners.status, u"Liste verfügbar."_s);
    EXPECT_FALSE(partners.extendedListOffered);
    EXPECT_FALSE(partners.ids.isEmpty());
    // The same film from the partner is sent to the maker, though it has a producer.
    const QList<QByteArray> uploads = server->uploadLog();
    ASSERT_EQ(uploads.size(), 1);
    EXPECT_EQ(uploadedLines(uploads.front()).at(u"titel"_s), u"Die Höhle der Füchse"_s);
}

TEST_F(LookupDialogTest, NoHitsAnywhereListTheNoInformationRow) {
    start();
    Shown listed;
    lookUpFromAddDialog(u"Gibtesnicht"_s, [&](LookupDialog& lookup) {
        search(lookup);
        listed = shown(lookup);
        // Closing takes nothing, so the title typed into the add dialog must stay.
        lookup.closeLink().click();
    });

    EXPECT_EQ(listed.status, u"Keine Daten."_s);
    EXPECT_EQ(listed.titles, QStringList{u"Keine Informationen am Server."_s});
    EXPECT_FALSE(listed.listEnabled);
    EXPECT_FALSE(listed.finishOffered);
    EXPECT_EQ(adding->form().controls().titel->text(), u"Gibtesnicht"_s);
}

// The maker's search answers late, so the clicks arrive while it runs.
TEST_F(LookupDialogTest, WhileASearchRunsTheLinksWaitAndTheProgressBarCounts) {
    // Per the comment above the test, the maker's search answers late, so the dialog is still busy
    // when the scripted clicks arrive.
    start({u"--slow"_s, u"querydb=1000"_s});
    Shown listed;
    int progressMs = 0;
    bool restarted = true;
    lookUpFromAddDialog(u"Höhle"_s, [&](LookupDialog& lookup) {
        // Fires 300 ms in, while the search still waits for the answer; none of the three clicks
        // may act on the running search.
        QTimer clicks;
        clicks.setSingleShot(true);
        clicks.setInterval(300);
        QObject::connect(&clicks, &QTimer::timeout, &lookup, [&lookup] {
            lookup.queryLink().click();
            lookup.extendedListLink().click();
            lookup.finishLink().click();
        });
        clicks.start();
        search(lookup);
        listed = shown(lookup);
        progressMs = lookup.progress_ms();
        // False shows that the query click during the search did not arm the start timer again.
        restarted = lookup.startTimer().isActive();
        lookup.closeLink().click();
    });

    EXPECT_EQ(listed.status, u"Liste verfügbar."_s);
    EXPECT_EQ(listed.ids, QStringList{u"4711"_s});
    EXPECT_TRUE(listed.extendedListOffered);
    EXPECT_FALSE(restarted);
    // Counted in steps of 100 ms while the answer took a second; the bar ends full.
    EXPECT_GE(progressMs, 500);
    // The count grows in whole steps of 100 ms only.
    EXPECT_EQ(progressMs % 100, 0);
    EXPECT_EQ(listed.progress, 100);
    EXPECT_TRUE(server->uploadLog().isEmpty());
}

TEST_F(LookupDialogTest, ACriticalUpdateClosesTheLookupWithItsMessage) {
    start({u"--update"_s, u"critical"_s});
    // The queued answer closes the error prompt that the critical update raises.
    prompts.answer(Answer::Ok);
    bool closed = false;
    lookUpFromAddDialog(u"Höhle"_s, [&](LookupDialog& lookup) {
        search(lookup);
        closed = !lookup.isVisible();
    });

    EXPECT_TRUE(closed);
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(prompts.messages()[0].text, kCriticalUpdate);
    EXPECT_EQ(adding->form().controls().titel->text(), u"Höhle"_s);
}

TEST_F(LookupDialogTest, AnUpdateServerThatStaysSilentEndsTheSearchWithoutAnswer) {
    // The update check gets no answer, and the search must end without listing anything or
    // prompting.
    start({u"--silent"_s, u"checkupdates"_s});
    Shown after;
    lookUpFromAddDialog(u"Höhle"_s, [&](LookupDialog& lookup) {
        search(lookup);
        after = shown(lookup);
        lookup.closeLink().click();
    });

    EXPECT_EQ(after.status, u"Keine Antwort."_s);
    EXPECT_EQ(after.progress, 100);
    EXPECT_TRUE(after.titles.isEmpty());
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(LookupDialogTest, ADetailRequestWithoutAnswerReturnsToTheList) {
    // The detail request fails, so finishing must keep the dialog open with the list enabled again
    // and the form untouched.
    start({u"--error"_s, u"querydbdetails"_s});
    Shown after;
    bool openAfter = false;
    lookUpFromAddDialog(u"Höhle"_s, [&](LookupDialog& lookup) {
        search(lookup);
        take(lookup, u"4711"_s);
        after = shown(lookup);
        openAfter = lookup.isVisible();
        lookup.closeLink().click();
    });

    EXPECT_TRUE(openAfter);
    EXPECT_EQ(after.status, u"Keine Antwort."_s);
    EXPECT_TRUE(after.listEnabled);
    EXPECT_EQ(after.ids, QStringList{u"4711"_s});
    EXPECT_EQ(adding->form().controls().titel->text(), u"Höhle"_s);
    EXPECT_TRUE(server->uploadLog().isEmpty());
}

TEST_F(LookupDialogTest, TheEditDialogsLookupFillsItAndNeverUploads) {
    // A record with nummer 1 is needed for openForMedia({1}) to load a title.
    collection.database.execSQL(
        u"INSERT INTO haupt (nummer, visiblenr, titel) VALUES (1, 1, 'Lübeck')"_s);
    start();
    editing->openForMedia({1});
    QString name;
    runLookup(*editing->findChild<HoverLink*>(u"lookupLink"_s), [&](LookupDialog& lookup) {
        name = lookup.objectName();
        search(lookup);
        take(lookup, u"6033"_s);
    });

    EXPECT_EQ(name, u"lookupForEditDialog"_s);
    EXPECT_EQ(editing->form().controls().titel->text(), u"Nächte über Lübeck"_s);
    EXPECT_EQ(editing->form().controls().produzent->text(), u"---"_s);
    // Filling the edit form from the lookup counts as a change to the record.
    EXPECT_TRUE(editing->isModified());
    EXPECT_TRUE(server->uploadLog().isEmpty());
    editing->hide();
}

TEST_F(LookupDialogTest, HelpAndTheBannerOpenTheirPagesInTheBrowser) {
    start();
    lookUpFromAddDialog(u"Höhle"_s, [&](LookupDialog& lookup) {
        lookup.helpLink().click();
        lookup.banner().setFocus();
        // Return and Space on the banner each open the partner page, giving two entries after the
        // help page.
        QTest::keyClick(&lookup.banner(), Qt::Key_Return);
        QTest::keyClick(&lookup.banner(), Qt::Key_Space);
        EXPECT_EQ(lookup.banner().focusPolicy(), Qt::StrongFocus);
        EXPECT_FALSE(lookup.banner().accessibleName().isEmpty());
        lookup.closeLink().click();
    });

    const QString base = server->baseAddress();
    // The order of opened pages follows the order of the clicks and key presses.
    EXPECT_EQ(online->browser().opened, (QList<QUrl>{QUrl(base + u"/deutsch/dvdfeatures.php"_s),
                                                     QUrl(base + u"/"_s), QUrl(base + u"/"_s)}));
}

TEST_F(LookupDialogTest, TabReachesTheShownControlsNamedByTheirText) {
    start();
    QStringList reached;
    lookUpFromAddDialog(u"Höhle"_s, [&](LookupDialog& lookup) {
        // Stopping the timer keeps any search from changing which controls are shown while
        // tabbing.
        lookup.startTimer().stop();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&lookup));
        // Six steps cover the five named controls plus the one after them, which has an empty
        // object name.
        for (int step = 0; step < 6; ++step) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            reached << focused->objectName() + u'=' +
                           QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name);
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        lookup.closeLink().click();
    });

    // "Erweiterte Liste" and "Abschließen" are hidden until there are hits.
    EXPECT_EQ(reached,
              (QStringList{u"hitList=DVD Informationen"_s, u"queryLink=Abfrage"_s,
                           u"helpLink=Hilfe"_s, u"closeLink=Schließen"_s,
                           u"partnerBanner=Scenaro – das DVD-Portal öffnen"_s, u"=Aufgaben"_s}));
}

TEST_F(LookupDialogTest, LooksAFilmUpThroughAProxyWithBasicAuthentication) {
    // This test starts its own proxy, so it skips by itself where the fixture-wide check is
    // missing.
    if (!TinyProxy::installed()) {
        GTEST_SKIP() << "tinyproxy is not installed";
    }
    start();
    const TinyProxy proxy(u"anna"_s, u"geheim"_s);
    // The proxy is set on the services' client, which the lookup dialog uses for all its requests.
    online->services().client().setProxy(
        {u"127.0.0.1"_s, proxy.port(), u"anna"_s, u"geheim"_s, true});
    Shown listed;
    lookUpFromAddDialog(u"Höhle"_s, [&](LookupDialog& lookup) {
        search(lookup);
        listed = shown(lookup);
        take(lookup, u"4711"_s);
    });

    EXPECT_EQ(listed.ids, QStringList{u"4711"_s});
    EXPECT_EQ(adding->form().controls().originaltitel->text(), u"The Den of Foxes"_s);
}

}  // namespace
