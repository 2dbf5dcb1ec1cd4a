/*
 * Checks how the main window connects its online commands: the proxy dialog opened from the menu
 * with the stored, encrypted proxy settings, the extended cast option driving the online services,
 * and the update check run against a local HTTP server for each kind of answer. Settings are
 * written before start() so that they are in the file when the program starts. whenModalOpens
 * registers a handler for a modal dialog before the command that opens it runs.
 */
#include "credentialcipher.h"
#include "httpclient.h"
#include "localhttpserver.h"
#include "mainwindow.h"
#include "mainwindowfixture.h"
#include "onlineservices.h"
#include "proxysetupdialog.h"
#include "whenmodalopens.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace {

using OnlineWiringTest = MainWindowFixture;

TEST_F(OnlineWiringTest, ProxySetupShowsTheStoredProxyModallyBesideTheMainWindow) {
    // A key of the user's own: the stored credentials read back only with it.
    const QString key = u"MeinSchluesel"_s;
    setSetting("Proxy_Key", key);
    setSetting("Proxy_Server", u"proxy.example.org"_s);
    setSetting("Proxy_Port", u"3128"_s);
    // Username and password are stored encrypted with that key, so the plain values expected below
    // show the program decrypted them on start.
    setSetting("Proxy_Username", encryptCredential(key, u"nutzer"_s));
    setSetting("Proxy_Password", encryptCredential(key, u"geheim"_s));
    MainWindow& window = startShown();
    window.move(60, 40);
    const ProxySettings loaded{u"proxy.example.org"_s, 3128, u"nutzer"_s, u"geheim"_s, true};
    // The HTTP client already carries the proxy right after start, before the dialog has ever
    // opened.
    EXPECT_EQ(program->onlineServices()->client().proxy(), loaded);
    QAction& entry = child<QAction>(window, "proxySetupAction");
    // Checks that the entry sits in that submenu, not only that the action exists.
    ASSERT_TRUE(child<QMenu>(window, "movieDbMenu").actions().contains(&entry));

    QPoint position;
    QStringList shown;
    // Registered before trigger() so the handler runs while the modal dialog is open; it copies
    // out the position and field texts for the checks after the dialog closes.
    whenModalOpens<ProxySetupDialog>([&](ProxySetupDialog& dialog) {
        position = dialog.pos();
        shown = {dialog.serverField().text(), dialog.portField().text(),
                 dialog.userNameField().text(), dialog.passwordField().text()};
        child<QAbstractButton>(dialog, "closeLink").click();
    });
    entry.trigger();

    // The dialog opens 320 right and 40 down from the main window's position; the window was moved
    // to 60, 40 first, so the offset is measured from a known place.
    EXPECT_EQ(position, window.pos() + QPoint(320, 40));
    EXPECT_EQ(shown, (QStringList{u"proxy.example.org"_s, u"3128"_s, u"nutzer"_s, u"geheim"_s}));
    // The dialog remains reachable through the window after closing, so it can be asked whether it
    // is hidden.
    EXPECT_FALSE(window.proxySetupDialog().isVisible());
}

TEST_F(OnlineWiringTest, ExtendedCastInfosFollowTheMenuOption) {
    // Set to 1, so the option starts on and the first trigger must turn it off.
    setSetting("EXT_ACT_INFOS", u"1"_s);
    MainWindow& window = start();
    OnlineServices& online = *program->onlineServices();
    EXPECT_TRUE(online.extendedCastInfos());
    QAction& option = child<QAction>(window, "extendedCastInfosAction");
    option.trigger();
    EXPECT_FALSE(online.extendedCastInfos());
    option.trigger();
    EXPECT_TRUE(online.extendedCastInfos());
}

// One update-check scenario: the server's answer, the buttons the resulting box must offer, the
// scripted reply, the expected text and whether the download page is opened.
struct UpdateCase {
    const char* name;
    LocalHttpServer::Answer answer;
    Buttons buttons;
    // The user's answer to the box.
    Answer reply;
    const char* message;
    bool downloads;
};

// Lets GoogleTest print a failing case by its name instead of by the struct's bytes.
void PrintTo(const UpdateCase& c, std::ostream* out) {
    *out << c.name;
}

// The text that every no-update case expects, whether the service said so or failed.
const char* const kUpToDate =
    "Sie arbeiten mit der aktuellsten Version. Es wurden keine neuen Updates gefunden.";
// The service answers in Windows-1252.
const QByteArray kUpdate = "<AVAIL>1</AVAIL><TEXT>Version 2.30 ist verf\xfcgbar.</TEXT>";

class UpdatesCommandTest : public MainWindowFixture,
                           public testing::WithParamInterface<UpdateCase> {};

TEST_P(UpdatesCommandTest, OffersTheUpdateOrSaysThereIsNone) {
    const UpdateCase& c = GetParam();
    LocalHttpServer server;
    // Only the update path is answered, and the setting below points the program at this server.
    server.answer("/include/checkupdates.php", c.answer);
    setSetting("MovieDB_Server", server.base());
    // The reply is scripted before start, so the box the command shows is answered without a user.
    prompts.answer(c.reply);
    MainWindow& window = start();

    child<QAction>(window, "updatesAction").trigger();

    // Exactly one box, either the offer or the notice that nothing is new.
    ASSERT_EQ(prompts.messages().size(), 1u);
    const ScriptedPrompts::Message& shown = prompts.messages().front();
    EXPECT_EQ(shown.kind, MessageKind::Information);
    EXPECT_EQ(shown.buttons, c.buttons);
    EXPECT_EQ(shown.text, QString::fromUtf8(c.message));
    // The download link is built on the same server base; it is expected only when the case says
    // the download opens, and otherwise nothing may be opened.
    const QList<QUrl> expected{QUrl(server.base() + u"/cgi-bin/download.pl?id=29377"_s)};
    EXPECT_EQ(browser.opened, c.downloads ? expected : QList<QUrl>());
    // One request shows the check is not repeated, even after an error answer such as status 500.
    EXPECT_EQ(server.requests().size(), 1u);
    // After the check, the client's read timeout is at its default value.
    EXPECT_EQ(program->onlineServices()->client().readTimeout(), HttpClient::kReadTimeoutMs);
}

// A page without the markers still counts as an update, and its offer then begins with a space
// before Jetzt herunterladen; only AVAIL 0, the no-updates text or an error status lead to the
// up-to-date box.
const UpdateCase kUpdateCases[] = {
    {"UpdateAcceptedOpensTheDownload",
     {200, kUpdate, {}, 0, true},
     Buttons::YesNo,
     Answer::Yes,
     "Version 2.30 ist verfügbar. Jetzt herunterladen ?",
     true},
    {"UpdateDeclinedOpensNothing",
     {200, kUpdate, {}, 0, true},
     Buttons::YesNo,
     Answer::No,
     "Version 2.30 ist verfügbar. Jetzt herunterladen ?",
     false},
    {"StopMarkPlaysNoPart",
     {200, kUpdate + "<STOPEXEC>", {}, 0, true},
     Buttons::YesNo,
     Answer::Yes,
     "Version 2.30 ist verfügbar. Jetzt herunterladen ?",
     true},
    {"ErrorPageIsAnUpdateWithoutText",
     {200, "<html>Wartung</html>", {}, 0, true},
     Buttons::YesNo,
     Answer::Yes,
     " Jetzt herunterladen ?",
     true},
    {"NoUpdate",
     {200, "<AVAIL>0</AVAIL><STOPEXEC>", {}, 0, true},
     Buttons::Ok,
     Answer::Ok,
     kUpToDate,
     false},
    {"NoUpdatesText",
     {200, "Keine Updates verf\xfcgbar", {}, 0, true},
     Buttons::Ok,
     Answer::Ok,
     kUpToDate,
     false},
    {"NoAnswer", {500, "Interner Fehler", {}, 0, true}, Buttons::Ok, Answer::Ok, kUpToDate, false},
};

// Names each instance after its case, so a failing run reads NoAnswer and not a number.
INSTANTIATE_TEST_SUITE_P(Answers, UpdatesCommandTest, testing::ValuesIn(kUpdateCases),
                         [](const testing::TestParamInfo<UpdateCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
