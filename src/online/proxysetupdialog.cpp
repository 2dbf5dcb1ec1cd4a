/*
 * Lets the user edit, store or clear the proxy that the shared client uses. Each time the dialog
 * shows, the fields are filled from the client's current proxy, not from the settings. "Speichern"
 * writes the fields to the settings and hands the same values to the client at once, "Entfernen"
 * clears both, and the close link rejects the dialog. The task box on the left and the form on the
 * right share one tab order, which the constructor links together.
 */
#include "proxysetupdialog.h"

#include "dialogtaskbox.h"
#include "fixedclientsize.h"
#include "hoverlink.h"
#include "httpclient.h"
#include "proxysettings.h"
#include "taskbox.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

constexpr QSize kClientSize{420, 190};
constexpr int kTaskBoxWidth = 126;
const QString kDefaultPort = QStringLiteral("8080");

// Creates a label and a line edit as one form row, with the label as the field's buddy; a
// non-empty hint becomes the tooltip of both and the field's accessible description.
QLineEdit* addField(const QString& caption, const char* objectName, const QString& hint,
                    QFormLayout& form) {
    auto* label = new QLabel(caption);
    auto* field = new QLineEdit;
    field->setObjectName(QString::fromLatin1(objectName));
    field->setAccessibleName(caption);
    label->setBuddy(field);
    if (!hint.isEmpty()) {
        label->setToolTip(hint);
        field->setToolTip(hint);
        field->setAccessibleDescription(hint);
    }
    form.addRow(label, field);
    return field;
}

}  // namespace

ProxySetupDialog::ProxySetupDialog(Settings& settings, HttpClient& client, const QString& cipherKey,
                                   QWidget* parent)
    : QDialog(parent), settings_(settings), client_(client), cipherKey_(cipherKey) {
    setObjectName(QStringLiteral("proxySetupDialog"));
    setWindowTitle(QStringLiteral("Proxy Setup"));
    setModal(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(8);
    layout->addWidget(createTaskBox(), 0, Qt::AlignTop);
    layout->addWidget(createFields(), 1);
    fixClientSize(*this, kClientSize);
    // The fields first, as they are read; the links after them.
    setTabOrder(server_, port_);
    setTabOrder(port_, userName_);
    setTabOrder(userName_, password_);
    setTabOrder(password_, firstLink_);
    // From the close link the tab moves on to the task box header, which closes the chain from the
    // fields through the links.
    setTabOrder(lastLink_, taskHeader_);
}

QWidget* ProxySetupDialog::createTaskBox() {
    const DialogTaskBox tasks =
        createDialogTaskBox({{QStringLiteral("Änderungen"),
                              {{QStringLiteral("Speichern"), QStringLiteral("saveLink")},
                               {QStringLiteral("Entfernen"), QStringLiteral("removeLink")}}}},
                            kTaskBoxWidth, this);
    // The links come in the order they are given: index 0 is "Speichern" and index 1 is
    // "Entfernen"; close is the box's own close link.
    HoverLink* save = tasks.links[0];
    HoverLink* remove = tasks.links[1];
    HoverLink* close = tasks.close;
    connect(save, &QAbstractButton::clicked, this, &ProxySetupDialog::save);
    connect(remove, &QAbstractButton::clicked, this, &ProxySetupDialog::remove);
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    // Only the links are chained here; the constructor joins the password field to the first link
    // and the last link to the header.
    setTabOrder(save, remove);
    setTabOrder(remove, close);
    firstLink_ = save;
    lastLink_ = close;
    taskHeader_ = tasks.box->header();
    return tasks.box;
}

QWidget* ProxySetupDialog::createFields() {
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    // One form, so that the labels of both groups line up.
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    column->addLayout(form);
    server_ = addField(QStringLiteral("Servername:"), "serverEdit", QString(), *form);
    port_ = addField(QStringLiteral("Port:"), "portEdit", QString(), *form);
    // Only the digits get in; Backspace and the other editing keys keep working.
    port_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), port_));

    // The heading spans a whole row and splits the server and port from the optional credentials
    // while staying in the same form.
    auto* optional = new QLabel(QStringLiteral("Optionale Angaben"), area);
    optional->setObjectName(QStringLiteral("optionalHeading"));
    QFont underlined = optional->font();
    underlined.setUnderline(true);
    optional->setFont(underlined);
    form->addRow(optional);

    userName_ = addField(QStringLiteral("Benutzername:"), "userNameEdit",
                         QStringLiteral("Ihr Benutzername wird verschlüsselt gespeichert"), *form);
    password_ = addField(QStringLiteral("Kennwort:"), "passwordEdit",
                         QStringLiteral("Ihr Kennwort wird verschlüsselt gespeichert"), *form);
    password_->setEchoMode(QLineEdit::Password);
    column->addStretch(1);
    return area;
}

void ProxySetupDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The fields are filled on every show, so edits left behind by closing the dialog are replaced
    // with the client's proxy.
    showStoredProxy();
}

void ProxySetupDialog::showStoredProxy() {
    const ProxySettings& proxy = client_.proxy();
    server_->setText(proxy.server);
    // Port 0 means no port is set, so the field offers 8080 instead; for example, a stored "0"
    // shows as 8080.
    port_->setText(proxy.port == 0 ? kDefaultPort : QString::number(proxy.port));
    userName_->setText(proxy.userName);
    password_->setText(proxy.password);
    server_->setFocus(Qt::OtherFocusReason);
}

void ProxySetupDialog::save() {
    // An emptied port is set to "0" in the field, so that the field agrees with what is stored and
    // with the port handed to the client.
    if (port_->text().isEmpty()) {
        port_->setText(QStringLiteral("0"));
    }
    saveProxySettings(settings_, cipherKey_, server_->text(), port_->text(), userName_->text(),
                      password_->text());
    // The client is updated after accept(); the fields keep their text, so the values read next
    // are the ones just saved.
    accept();
    // The client uses the proxy as a restart would: with the credentials whenever a server is
    // set.
    client_.setProxy({server_->text(), port_->text().toInt(), userName_->text(), password_->text(),
                      !server_->text().isEmpty()});
}

void ProxySetupDialog::remove() {
    // Unlike saving, removing leaves the dialog open, shows the default port again and gives the
    // client a default proxy whose server is empty, so no proxy is used.
    removeProxySettings(settings_);
    server_->clear();
    port_->setText(kDefaultPort);
    userName_->clear();
    password_->clear();
    client_.setProxy(ProxySettings{});
}
