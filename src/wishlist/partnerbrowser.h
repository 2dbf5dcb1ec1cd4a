#pragma once

#include <QString>
#include <QWidget>
#include <memory>

class OnlineServices;
class PartnerFilmTarget;
class Prompts;
class QToolBar;
class QUrl;
class QWebEngineNavigationRequest;
class QWebEngineProfile;
class QWebEngineView;

// "Scenaro": the partner portal in a browser of the program's own. It follows which film's page
// it shows, so that "Zu Wunschliste Hinzufügen" can fetch that film's details for the wish list.
class PartnerBrowser : public QWidget {
    Q_OBJECT

public:
    // Cookies and site data are kept in `storageFolder`, apart from any other browser of the
    // user; an empty folder keeps them in memory only.
    PartnerBrowser(const QString& storageFolder, OnlineServices& online, Prompts& prompts,
                   PartnerFilmTarget& target, QWidget* parent = nullptr);
    ~PartnerBrowser() override;

    // Opens the address and shows the window.
    void browse(const QUrl& address);
    const QString& current_dvdid() const { return currentDvdId_; }
    QWebEngineView& view() { return *view_; }

    // "Zu Wunschliste Hinzufügen".
    void addToWishList();
    // "Startseite".
    void openHomePage();
    // "Zurück": one page back, when there is one.
    void goBack();
    // "Hilfe".
    void showHelp();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QToolBar* createToolBar();
    void examineNavigation(QWebEngineNavigationRequest& request);

    OnlineServices& online_;
    Prompts& prompts_;
    PartnerFilmTarget& target_;
    std::unique_ptr<QWebEngineProfile> profile_;
    QWebEngineView* view_ = nullptr;
    QString currentDvdId_;
};
