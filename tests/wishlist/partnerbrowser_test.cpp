/*
 * Drives the wish list window's partner browser, a Qt WebEngine view, against a local reference
 * server. Tests open pages and wait for loadFinished, then read the film id that current_dvdid
 * recognises from the page. They trigger toolbar actions found by object name and check the stored
 * wish list entries, the prompts and the table rows. ServerFirst is the first base, so the server
 * exists and its address is known when WishListWindowTest is built with it. Every wait is bounded
 * by kPageTimeoutMs, so a slow renderer delays the test but never hangs it.
 */
#include "partnerbrowser.h"

#include "localhttpserver.h"
#include "referenceserver.h"
#include "wishlistwindowfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QNetworkCookie>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWebEngineCookieStore>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <optional>

namespace {

// Long enough for a page of the reference server on a busy machine; a page that loads never
// fails the test instead of hanging it.
constexpr int kPageTimeoutMs = 30000;

// The reference server comes first, so that the online services can be pointed at it.
struct ServerFirst {
    // Held in an optional so shutDownServer can destroy the server in the middle of a test;
    // in_place builds it at once.
    std::optional<ReferenceServer> server{std::in_place};
    // Initialised after server, following declaration order, so the server already exists when its
    // address is read.
    const QString base = server->baseAddress();
};

// Bases are built in the order they are listed, so base is ready before WishListWindowTest's
// constructor receives it.
class PartnerBrowserTest : protected ServerFirst, public WishListWindowTest {
protected:
    PartnerBrowserTest() : WishListWindowTest(ServerFirst::base) {}

    QString page(const char* where) const { return base + QString::fromLatin1(where); }
    QString detailPage(const char* dvdid) const {
        return page("/dvddatabase/getinfo.php?dvdid=") + QString::fromLatin1(dvdid);
    }

    PartnerBrowser& browser() { return window->partnerBrowser(); }

    // Runs `navigate` and waits until the page it opens has loaded.
    template <typename Navigation>
    void loadPage(Navigation navigate) {
        // The spy is attached before navigate runs, so a load that finishes at once is still
        // caught.
        QSignalSpy loaded(browser().view().page(), &QWebEnginePage::loadFinished);
        navigate();
        ASSERT_TRUE(loaded.wait(kPageTimeoutMs));
        // The last loadFinished signal carries the success flag; a page that failed to load fails
        // the test.
        ASSERT_TRUE(loaded.back().at(0).toBool());
    }
    void openPage(const QString& address) {
        loadPage([&] { browser().browse(QUrl(address)); });
    }

    // What a script in the page gives back.
    QVariant evaluate(const QString& script) {
        QVariant result;
        QEventLoop done;
        // runJavaScript answers asynchronously, so a local event loop waits for the callback. A
        // timer ends the wait after kPageTimeoutMs, and in that case an invalid QVariant is
        // returned.
        browser().view().page()->runJavaScript(script, [&](const QVariant& value) {
            result = value;
            done.quit();
        });
        QTimer::singleShot(kPageTimeoutMs, &done, &QEventLoop::quit);
        done.exec();
        return result;
    }

    void add() {
        // The add command is looked up by object name, and the test stops at once if it does not
        // exist.
        QAction* command = browser().findChild<QAction*>(QStringLiteral("addToWishListAction"));
        ASSERT_NE(command, nullptr);
        command->trigger();
    }

    // Destroys the reference server, so later requests find nothing listening.
    void shutDownServer() { server.reset(); }

    // The page is drawn a little after it has loaded; a blank view, or one that still shows
    // the page before, is no picture of it.
    void saveScreenshot(const QString& file) {
        // The view counts as drawn once its grab differs from the last screenshot and has a
        // non-white pixel. Only every fourth pixel in each direction is sampled.
        const auto drawn = [&] {
            const QImage picture = browser().view().grab().toImage();
            if (picture == lastScreenshot_) {
                return false;
            }
            for (int y = 0; y < picture.height(); y += 4) {
                for (int x = 0; x < picture.width(); x += 4) {
                    if (picture.pixelColor(x, y) != Qt::white) {
                        return true;
                    }
                }
            }
            return false;
        };
        ASSERT_TRUE(QTest::qWaitFor(drawn, kPageTimeoutMs));
        // Remembered so the next screenshot waits for a different picture. The saved file grabs
        // the whole browser window, so the toolbar is included.
        lastScreenshot_ = browser().view().grab().toImage();
        browser().grab().save(file);
    }

private:
    // Empty at first, so the first screenshot only needs some non-white pixel.
    QImage lastScreenshot_;
};

// Entry 1 starts selected in edit mode. The browse link clears the selection and switches to add
// mode, so two films become entries 2 and 3 after the stored one.
TEST_F(PartnerBrowserTest, BrowsingAddsEachFilmOfTheHomePagesLinksAsANewEntry) {
    store(1, "Alien", "2023-01-15", 5);
    open();
    select({0});
    ASSERT_EQ(mode().text(), kEditMode);
    loadPage([&] { link("browseLink").click(); });
    // "Stöbern" leaves the selected entry alone: films are added, not written over it.
    EXPECT_TRUE(window->list().selectedItems().isEmpty());
    EXPECT_EQ(mode().text(), kAddMode);
    EXPECT_TRUE(browser().isVisible());
    EXPECT_EQ(browser().windowTitle(), QStringLiteral("Scenaro"));
    EXPECT_EQ(browser().view().url(), QUrl(page("/")));
    EXPECT_EQ(browser().current_dvdid(), QString());

    // A click on the first film of the home page, as the user would.
    loadPage([&] { evaluate(QStringLiteral("document.querySelector('li a').click()")); });
    EXPECT_EQ(browser().current_dvdid(), QStringLiteral("4711"));
    add();
    loadPage([&] { browser().browse(QUrl(detailPage("SC000815"))); });
    add();

    const std::vector<WishListEntry> entries = stored();
    ASSERT_EQ(entries.size(), 3U);
    // Entry 2 takes its title, release date, price and shop address from the film's pages, and its
    // last value is the detail page address.
    EXPECT_EQ(entries[1], (WishListEntry{2,
                                         {QStringLiteral("Die Höhle der Füchse"),
                                          QStringLiteral("15.10.2003"), 12.99,
                                          QStringLiteral("http://shop.example.org/gp/"
                                                         "product?id=4711&tag=zelluvo-21"),
                                          detailPage("4711")}}));
    EXPECT_EQ(entries[2].nummer, 3);
    EXPECT_EQ(entries[2].values.titel, QStringLiteral("Das Geheimnis von Schloss Ödstein"));
    EXPECT_EQ(entries[2].values.preis, 0);
    // mid(1) skips the first row, which holds the stored Alien entry. The second film has no price
    // and is shown as 0.00 €.
    EXPECT_EQ(rows().mid(1),
              (QStringList{QStringLiteral("2|Die Höhle der Füchse|15.10.2003|12.99 €|"
                                          "http://shop.example.org/gp/product?id=4711&"
                                          "tag=zelluvo-21|") +
                               detailPage("4711"),
                           QStringLiteral("3|Das Geheimnis von Schloss Ödstein|01.12.2026|0.00 €|"
                                          "http://shop.example.org/gp/product?id=SC000815&"
                                          "tag=zelluvo-21|") +
                               detailPage("SC000815")}));
    // The fields are free for the user again.
    for (const char* name : {"titel", "releasedatum", "preis", "url", "amazonlink"}) {
        EXPECT_EQ(field(name).text(), QString()) << name;
    }
}

// Neither a page whose id has thirteen characters nor a page addressed by dvdcode yields an id.
// Add then shows the not-recognised prompt and stores nothing.
TEST_F(PartnerBrowserTest, PagesWithoutAShortIdAreNotTaken) {
    open();
    const QString notRecognised = QStringLiteral(
        "Der aktuelle Film wurde nicht erkannt. Fügen Sie den Eintrag bei Bedarf manuell in die "
        "Liste hinzu.");
    // The detail page of a film whose id has thirteen characters.
    openPage(detailPage("SCN0000000042"));
    // The answer is queued before add, so the prompt it raises is answered without a user.
    prompts.answer(Answer::Ok);
    add();
    EXPECT_EQ(prompts.lastText(), notRecognised);

    // A detail page, then a page addressed by the film's code.
    openPage(detailPage("4711"));
    ASSERT_EQ(browser().current_dvdid(), QStringLiteral("4711"));
    loadPage([&] {
        evaluate(
            QStringLiteral("location.href = '/dvddatabase/getinfo.php?dvdcode="
                           "400123456789'"));
    });
    // Moving to the dvdcode page clears the id that the previous detail page had set.
    EXPECT_EQ(browser().current_dvdid(), QString());
    prompts.answer(Answer::Ok);
    add();
    EXPECT_EQ(prompts.lastText(), notRecognised);
    EXPECT_TRUE(stored().empty());
}

TEST_F(PartnerBrowserTest, FramesOfAPageNameTheFilm) {
    open();
    openPage(page("/"));
    // A page of another site that shows the portal's price check in a frame.
    loadPage([&] {
        // The base URL gives the outer page an origin other than the server's; the id 7702 can
        // only come from the frame's address.
        browser().view().setHtml(
            QStringLiteral("<p>Tipp</p><iframe src=\"%1\"></iframe>")
                .arg(page("/dvddatabase/realtimepreis/preischeck.php?dvdid=7702")),
            QUrl(QStringLiteral("http://127.0.0.1:1/tipp.html")));
    });
    EXPECT_EQ(browser().current_dvdid(), QStringLiteral("7702"));
    add();
    ASSERT_EQ(stored().size(), 1U);
    EXPECT_EQ(stored().front().values.titel, QStringLiteral("Die Füchse kehren zurück"));
}

// Double-clicking an entry with no info page shows a prompt and creates no browser.
// Double-clicking an entry whose last value is a detail page opens that page, and add then
// overwrites the selected entry instead of appending a new one.
TEST_F(PartnerBrowserTest, DoubleClickShowsTheEntrysPageAndTheFilmFromThereReplacesIt) {
    store(1, "Alien", "2023-01-15", 5, "", "");
    store(2, "Höhle", "2024", 1, "", detailPage("4711").toUtf8().constData());
    open();
    QTableWidget& list = window->list();
    select({0});
    prompts.answer(Answer::Ok);
    // The signal is emitted directly rather than through a mouse event.
    list.itemDoubleClicked(list.item(0, 1));
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("Für diesen Film wurde keine Info-Seite hinterlegt."));
    EXPECT_EQ(window->findChild<PartnerBrowser*>(), nullptr);

    select({1});
    loadPage([&] { list.itemDoubleClicked(list.item(1, 1)); });
    EXPECT_TRUE(browser().isVisible());
    EXPECT_EQ(browser().view().url(), QUrl(detailPage("4711")));
    EXPECT_EQ(browser().current_dvdid(), QStringLiteral("4711"));
    // The entry is still selected: the film's details overwrite it, its title included.
    add();
    const std::vector<WishListEntry> entries = stored();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[1].nummer, 2);
    EXPECT_EQ(entries[1].values.titel, QStringLiteral("Die Höhle der Füchse"));
    EXPECT_EQ(entries[1].values.releasedatum, QStringLiteral("15.10.2003"));
    EXPECT_EQ(list.item(1, 1)->text(), QStringLiteral("Die Höhle der Füchse"));
}

TEST_F(PartnerBrowserTest, ServerOutOfReachStoresNothing) {
    open();
    openPage(detailPage("4711"));
    // The page is already loaded when the server goes away, so only the fetch that add makes
    // fails. It must give exactly one error message.
    shutDownServer();
    prompts.answer(Answer::Ok);
    add();
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages().front().kind, MessageKind::Error);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Der gewählte Film kann nicht übernommen werden, "
                                                 "da der Server nicht erreichbar ist."));
    EXPECT_TRUE(stored().empty());
    // While the browser shows, an empty title is the browser's to report, not the list's.
    window->save();
    EXPECT_EQ(prompts.messages().size(), 1U);
}

TEST_F(PartnerBrowserTest, BackGoesOnePageBackAndNowhereFromTheFirst) {
    open();
    openPage(page("/"));
    QAction* back = browser().findChild<QAction*>(QStringLiteral("backAction"));
    ASSERT_NE(back, nullptr);
    // Back on the first page starts no load, so it is triggered without loadPage.
    back->trigger();
    EXPECT_EQ(browser().view().url(), QUrl(page("/")));
    openPage(detailPage("4711"));
    loadPage([&] { back->trigger(); });
    EXPECT_EQ(browser().view().url(), QUrl(page("/")));
}

// Closing and showing again clears current_dvdid but keeps the view's address.
TEST_F(PartnerBrowserTest, ShowingAgainForgetsTheFilm) {
    open();
    openPage(detailPage("4711"));
    ASSERT_EQ(browser().current_dvdid(), QStringLiteral("4711"));
    browser().close();
    browser().show();
    EXPECT_EQ(browser().current_dvdid(), QString());
    // The page stays between showings.
    EXPECT_EQ(browser().view().url(), QUrl(detailPage("4711")));
}

// Checks the toolbar's order, with each separator recorded as "|". Every button must be reachable
// with Tab and carry an icon. When the screenshot directory variable is set, the detail page and
// the home page are saved.
TEST_F(PartnerBrowserTest, ToolbarCommandsAreButtonsOfTheKeyboard) {
    open();
    openPage(detailPage("4711"));
    QToolBar* bar = browser().findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList captions;
    for (QAction* action : bar->actions()) {
        if (action->isSeparator()) {
            captions << QStringLiteral("|");
            continue;
        }
        captions << action->text();
        QWidget* button = bar->widgetForAction(action);
        EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus) << action->text().toStdString();
        EXPECT_FALSE(qobject_cast<QToolButton*>(button)->icon().isNull());
    }
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Zu Wunschliste Hinzufügen"), "|",
                                     QStringLiteral("Startseite"), QStringLiteral("Zurück"), "|",
                                     QStringLiteral("Schließen"), QStringLiteral("Hilfe")}));
    const QString screenshots = qEnvironmentVariable("ZELLUVO_SCREENSHOT_DIR");
    if (!screenshots.isEmpty()) {
        saveScreenshot(QDir(screenshots).filePath(QStringLiteral("zelluvo-browser-detail.png")));
        openPage(page("/"));
        saveScreenshot(QDir(screenshots).filePath(QStringLiteral("zelluvo-browser-home.png")));
    }
}

TEST_F(PartnerBrowserTest, CopyCutPasteAndSelectAllWorkInPages) {
    open();
    openPage(page("/"));
    loadPage([&] {
        // The base URL is the reference server's, so the field's page shares the origin of the
        // pages opened before it.
        browser().view().setHtml(QStringLiteral("<input id=\"suche\" value=\"Höhle der Füchse\">"),
                                 QUrl(base));
    });
    browser().activateWindow();
    browser().view().setFocus();
    evaluate(QStringLiteral("document.getElementById('suche').focus()"));
    // Keys reach the page's renderer in its own time; each step waits until the page shows the
    // previous one, so that a busy machine cannot reorder them.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return evaluate(QStringLiteral("document.hasFocus() && document.activeElement.id")) ==
                   QStringLiteral("suche");
        },
        kPageTimeoutMs));
    // Keys are sent to the view's focus proxy, the widget that takes its keyboard input.
    QWidget* keys = browser().view().focusProxy();
    ASSERT_NE(keys, nullptr);
    // The clipboard is cleared first, so an earlier text cannot satisfy the copy check.
    QApplication::clipboard()->clear();
    // The script is true when the field's selection spans its whole value.
    const QString wholeText = QStringLiteral(
        "(e => e.selectionStart == 0 && e.selectionEnd == e.value.length)"
        "(document.getElementById('suche'))");
    // The renderer may drop a key that arrives while it still settles the focus; selecting
    // everything again changes nothing, so the key is pressed until the page shows it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
            return evaluate(wholeText).toBool();
        },
        kPageTimeoutMs));
    QTest::keyClick(keys, Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return QApplication::clipboard()->text() == QStringLiteral("Höhle der Füchse"); },
        kPageTimeoutMs));
    QTest::keyClick(keys, Qt::Key_X, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return evaluate(QStringLiteral("document.getElementById('suche').value")) == ""; },
        kPageTimeoutMs));
    QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
    // Pasting twice after the cut must give the text twice, which shows both that the cut emptied
    // the field and that the clipboard kept the text.
    QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return evaluate(QStringLiteral("document.getElementById('suche').value")) ==
                   QStringLiteral("Höhle der FüchseHöhle der Füchse");
        },
        kPageTimeoutMs));
}

// A LocalHttpServer serves a portal page that embeds a counter from localhost on the same port,
// and both answers set a cookie. Only the portal's cookie may reach the browser profile's cookie
// store.
TEST_F(PartnerBrowserTest, OnlyThePageItselfMaySetCookies) {
    // The portal at 127.0.0.1 embeds a counter of another site ("localhost"); both set cookies
    // that other sites may read.
    LocalHttpServer sites;
    const QByteArray counter = "http://localhost:" + QByteArray::number(sites.port()) + "/zaehler";
    sites.answer("/portal", {200,
                             "<p>Portal</p><iframe src=\"" + counter + "\"></iframe>",
                             {{"Set-Cookie", "portal=1; SameSite=None; Secure"}}});
    sites.answer("/zaehler",
                 {200, "<p>1234</p>", {{"Set-Cookie", "zaehler=1; SameSite=None; Secure"}}});
    open();
    QStringList kept;
    QObject::connect(
        browser().view().page()->profile()->cookieStore(), &QWebEngineCookieStore::cookieAdded,
        [&](const QNetworkCookie& cookie) { kept << QString::fromLatin1(cookie.name()); });
    openPage(sites.base() + QStringLiteral("/portal"));
    // The test waits until both the portal and the frame have been requested, so the frame's
    // cookie had its chance before the check runs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sites.requests().size() == 2; }, kPageTimeoutMs));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return kept.contains(QStringLiteral("portal")); }, kPageTimeoutMs));
    EXPECT_EQ(kept, QStringList{QStringLiteral("portal")});
}

TEST_F(PartnerBrowserTest, HelpExplainsTheBrowserBelowThePointer) {
    open();
    openPage(page("/"));
    QStringList texts;
    QString title;
    QPoint position;
    // The help dialog is modal, so triggering the command blocks. The zero timer fires inside the
    // dialog's event loop, reads its title, position and the labels' accessible names, and closes
    // it. If no modal widget is found, the values stay empty and the checks below fail.
    QTimer::singleShot(0, [&] {
        QWidget* help = QApplication::activeModalWidget();
        if (help == nullptr) {
            return;
        }
        title = help->windowTitle();
        position = help->pos();
        for (const QLabel* label : help->findChildren<QLabel*>()) {
            texts << label->accessibleName();
        }
        const QString screenshots = qEnvironmentVariable("ZELLUVO_SCREENSHOT_DIR");
        if (!screenshots.isEmpty()) {
            help->grab().save(
                QDir(screenshots).filePath(QStringLiteral("zelluvo-browserhelp.png")));
        }
        help->close();
    });
    QAction* command = browser().findChild<QAction*>(QStringLiteral("helpAction"));
    ASSERT_NE(command, nullptr);
    command->trigger();
    EXPECT_EQ(title, QStringLiteral("Hilfe zum Browser"));
    // The dialog's top edge is expected at the pointer's height.
    EXPECT_EQ(position.y(), QCursor::pos().y());
    // The first three labels are checked in a fixed order; the other texts only need to appear
    // somewhere.
    ASSERT_GE(texts.size(), 6);
    EXPECT_EQ(texts.at(0), QStringLiteral("Allgemeines"));
    EXPECT_TRUE(texts.at(1).contains(QStringLiteral("Wunschliste")));
    EXPECT_EQ(texts.at(2), QStringLiteral("Screenshot: Scenaro"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Bedienung")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Screenshot: Detailansicht")));
}

}  // namespace
