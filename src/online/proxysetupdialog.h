#pragma once

#include <QDialog>

class HttpClient;
class QLineEdit;
class Settings;

// "Proxy Setup": the user edits the HTTP proxy of the online services. "Speichern" stores it
// with the credentials encrypted and closes; "Entfernen" empties the stored values at once and
// keeps the dialog open. The client goes through the new proxy from then on.
class ProxySetupDialog : public QDialog {
    Q_OBJECT

public:
    ProxySetupDialog(Settings& settings, HttpClient& client, const QString& cipherKey,
                     QWidget* parent = nullptr);

    QLineEdit& serverField() const { return *server_; }
    QLineEdit& portField() const { return *port_; }
    QLineEdit& userNameField() const { return *userName_; }
    QLineEdit& passwordField() const { return *password_; }

    // "Speichern".
    void save();
    // "Entfernen".
    void remove();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createTaskBox();
    QWidget* createFields();
    void showStoredProxy();

    Settings& settings_;
    HttpClient& client_;
    const QString cipherKey_;
    QLineEdit* server_ = nullptr;
    QLineEdit* port_ = nullptr;
    QLineEdit* userName_ = nullptr;
    QLineEdit* password_ = nullptr;
    QWidget* firstLink_ = nullptr;
    QWidget* lastLink_ = nullptr;
    QWidget* taskHeader_ = nullptr;
};
