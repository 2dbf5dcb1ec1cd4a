/*
 * Drives ProxySetupDialog through real key and mouse events: the dialog edits the server, port,
 * user name and password, and its three links save, remove or close. Saving writes the values to
 * the settings file with the credentials encrypted under the given key, applies them to the HTTP
 * client and accepts the dialog. Removing empties the stored values, the fields and the client's
 * proxy but leaves the dialog open, while closing or Escape rejects without writing. The fields
 * are refilled from storage each time the dialog is shown, with 8080 for a port that is missing or
 * 0.
 */
#include "proxysetupdialog.h"

#include "credentialcipher.h"
#include "hoverlink.h"
#include "httpclient.h"
#include "settings.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kKey = u"Zv7#kLm2!pQ9x"_s;

class ProxySetupDialogTest : public testing::Test {
protected:
    // Waits until the window is active, so focus checks and key clicks reach the dialog.
    void show() {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // Links are found by object name and clicked with the left button.
    void click(const char* link) {
        HoverLink* found = dialog.findChild<HoverLink*>(QString::fromLatin1(link));
        ASSERT_NE(found, nullptr) << link;
        QTest::mouseClick(found, Qt::LeftButton);
    }
    void fill(const QString& server, const QString& port, const QString& user,
              const QString& password) {
        dialog.serverField().setText(server);
        dialog.portField().setText(port);
        dialog.userNameField().setText(user);
        dialog.passwordField().setText(password);
    }
    // Opens a fresh Settings on the file for each read, so only what was written to the file is
    // seen.
    QString stored(const QString& name) {
        return Settings(std::make_unique<QSettings>(path, QSettings::IniFormat)).value(name);
    }
    QByteArray settingsFile() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Finds the label whose buddy is the field, which is how a caption is tied to its field.
    QLabel* labelOf(const QWidget& field) {
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->buddy() == &field) {
                return label;
            }
        }
        return nullptr;
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(u"Zelluvo.conf"_s);
    Settings settings{std::make_unique<QSettings>(path, QSettings::IniFormat)};
    HttpClient client;
    // Declared last, so the settings and client it is given already exist.
    ProxySetupDialog dialog{settings, client, kKey};
};

TEST_F(ProxySetupDialogTest, WithoutProxyShowsEmptyServerAndPort8080) {
    show();
    EXPECT_EQ(dialog.objectName(), u"proxySetupDialog"_s);
    EXPECT_EQ(dialog.windowTitle(), u"Proxy Setup"_s);
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.serverField().text(), QString());
    EXPECT_EQ(dialog.portField().text(), u"8080"_s);
    EXPECT_EQ(dialog.userNameField().text(), QString());
    EXPECT_EQ(dialog.passwordField().text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), &dialog.serverField());

    // Saves a screenshot with sample values only when ZELLUVO_SCREENSHOT_DIR is set; otherwise
    // this step is skipped.
    const QString screenshots = qEnvironmentVariable("ZELLUVO_SCREENSHOT_DIR");
    if (!screenshots.isEmpty()) {
        fill(u"proxy.example.org"_s, u"3128"_s, u"nutzer"_s, u"geheim"_s);
        ASSERT_TRUE(dialog.grab().save(QDir(screenshots).filePath(u"zelluvo-proxysetup.png"_s)));
    }
}

// Each field's accessible name matches its label's caption. Only the two credential fields carry a
// hint, set as the tooltip on both the label and the field.
TEST_F(ProxySetupDialogTest, FieldsAreNamedByTheirLabelsAndCarryTheirHints) {
    struct Field {
        QLineEdit* field;
        QString caption;
        QString hint;
    };
    const Field fields[] = {
        {&dialog.serverField(), u"Servername:"_s, QString()},
        {&dialog.portField(), u"Port:"_s, QString()},
        {&dialog.userNameField(), u"Benutzername:"_s,
         u"Ihr Benutzername wird verschlüsselt gespeichert"_s},
        {&dialog.passwordField(), u"Kennwort:"_s, u"Ihr Kennwort wird verschlüsselt gespeichert"_s},
    };
    for (const Field& f : fields) {
        QLabel* label = labelOf(*f.field);
        ASSERT_NE(label, nullptr) << f.caption.toStdString();
        EXPECT_EQ(label->text(), f.caption);
        EXPECT_EQ(f.field->accessibleName(), f.caption);
        EXPECT_EQ(label->toolTip(), f.hint);
        EXPECT_EQ(f.field->toolTip(), f.hint);
    }
    EXPECT_EQ(dialog.passwordField().echoMode(), QLineEdit::Password);
    auto* heading = dialog.findChild<QLabel*>(u"optionalHeading"_s);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), u"Optionale Angaben"_s);
    EXPECT_TRUE(heading->font().underline());
}

// Only decimal digits get in: letters, '-', space, '.' and the superscript two are dropped, so the
// typed text leaves 3128. Backspace still deletes.
TEST_F(ProxySetupDialogTest, PortTakesOnlyDigitsAndBackspace) {
    show();
    dialog.portField().clear();
    QTest::keyClicks(&dialog.portField(), u"3a1-2 8.x²"_s);
    EXPECT_EQ(dialog.portField().text(), u"3128"_s);
    QTest::keyClick(&dialog.portField(), Qt::Key_Backspace);
    EXPECT_EQ(dialog.portField().text(), u"312"_s);
}

// Showing the dialog again after saving refills the fields from storage, with the credentials
// decrypted.
TEST_F(ProxySetupDialogTest, SavingStoresEncryptedCredentialsClosesAndUsesTheProxy) {
    show();
    fill(u"proxy.example.org"_s, u"3128"_s, u"benutzername"_s, u"kennwort4711"_s);
    click("saveLink");

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored(u"Proxy_Server"_s), u"proxy.example.org"_s);
    EXPECT_EQ(stored(u"Proxy_Port"_s), u"3128"_s);
    EXPECT_EQ(decryptCredential(kKey, stored(u"Proxy_Username"_s)), u"benutzername"_s);
    EXPECT_EQ(decryptCredential(kKey, stored(u"Proxy_Password"_s)), u"kennwort4711"_s);
    EXPECT_FALSE(settingsFile().contains("benutzername"));
    EXPECT_FALSE(settingsFile().contains("kennwort4711"));
    const ProxySettings expected{u"proxy.example.org"_s, 3128, u"benutzername"_s, u"kennwort4711"_s,
                                 true};
    EXPECT_EQ(client.proxy(), expected);

    show();
    EXPECT_EQ(dialog.serverField().text(), u"proxy.example.org"_s);
    EXPECT_EQ(dialog.portField().text(), u"3128"_s);
    EXPECT_EQ(dialog.userNameField().text(), u"benutzername"_s);
    EXPECT_EQ(dialog.passwordField().text(), u"kennwort4711"_s);
}

// A stored port of 0 comes back as 8080 in the field, while the client gets port 0.
TEST_F(ProxySetupDialogTest, EmptyPortIsSavedAsZeroAndShownAs8080Again) {
    show();
    fill(u"proxy.example.org"_s, QString(), QString(), QString());
    click("saveLink");
    EXPECT_EQ(stored(u"Proxy_Port"_s), u"0"_s);
    EXPECT_EQ(stored(u"Proxy_Username"_s), QString());
    EXPECT_EQ(client.proxy().port, 0);
    show();
    EXPECT_EQ(dialog.portField().text(), u"8080"_s);
}

// Without a server name, basic authentication is off even though a user name and password were
// typed.
TEST_F(ProxySetupDialogTest, SavingWithoutServerSendsNoCredentials) {
    show();
    fill(QString(), u"8080"_s, u"nutzer"_s, u"pw"_s);
    click("saveLink");
    EXPECT_FALSE(client.proxy().basicAuthentication);
}

// The client starts with a proxy so the test can see removal clear it.
TEST_F(ProxySetupDialogTest, RemovingEmptiesTheValuesAndKeepsTheDialogOpen) {
    client.setProxy({u"proxy.example.org"_s, 3128, u"nutzer"_s, u"pw"_s, true});
    show();
    click("removeLink");

    EXPECT_TRUE(dialog.isVisible());
    for (const QString& name :
         {u"Proxy_Server"_s, u"Proxy_Port"_s, u"Proxy_Username"_s, u"Proxy_Password"_s}) {
        EXPECT_TRUE(
            Settings(std::make_unique<QSettings>(path, QSettings::IniFormat)).contains(name))
            << name.toStdString();
        EXPECT_EQ(stored(name), QString()) << name.toStdString();
    }
    EXPECT_EQ(dialog.serverField().text(), QString());
    EXPECT_EQ(dialog.portField().text(), u"8080"_s);
    EXPECT_EQ(dialog.userNameField().text(), QString());
    EXPECT_EQ(dialog.passwordField().text(), QString());
    EXPECT_EQ(client.proxy(), ProxySettings{});
}

// Runs once with the close link and once with Escape on the same dialog. The file may not exist at
// all, which also counts as nothing written.
TEST_F(ProxySetupDialogTest, ClosingAndEscapeWriteNothing) {
    for (const bool escape : {false, true}) {
        show();
        fill(u"proxy.example.org"_s, u"3128"_s, u"nutzer"_s, u"pw"_s);
        if (escape) {
            QTest::keyClick(&dialog.serverField(), Qt::Key_Escape);
        } else {
            click("closeLink");
        }
        EXPECT_FALSE(dialog.isVisible()) << escape;
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << escape;
        EXPECT_FALSE(QFile::exists(path) && settingsFile().contains("Proxy")) << escape;
        EXPECT_EQ(client.proxy(), ProxySettings{}) << escape;
    }
}

// Follows the focus chain seven steps, one for each expected widget, skipping widgets whose focus
// policy is NoFocus.
TEST_F(ProxySetupDialogTest, TabGoesThroughTheFieldsThenTheLinks) {
    show();
    QStringList order;
    QWidget* widget = &dialog.serverField();
    for (int i = 0; i < 7; ++i) {
        order << widget->objectName();
        widget = widget->nextInFocusChain();
        while (widget->focusPolicy() == Qt::NoFocus) {
            widget = widget->nextInFocusChain();
        }
    }
    EXPECT_EQ(order,
              (QStringList{u"serverEdit"_s, u"portEdit"_s, u"userNameEdit"_s, u"passwordEdit"_s,
                           u"saveLink"_s, u"removeLink"_s, u"closeLink"_s}));
}

}  // namespace
