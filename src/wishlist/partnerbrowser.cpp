/*
 * A top-level window with a web view on the partner portal and a toolbar for adding the film on
 * the current page to the wish list, going home, going back, closing and showing help. Every
 * navigation request passes through examineNavigation, which stores in currentDvdId_ the id that
 * recognisedDvdId derives from the URL and the previous id. addToWishList fetches the film for
 * that id and hands it to the PartnerFilmTarget. profile_ owns the web profile and view_ owns the
 * page, so the destructor deletes the view first. Showing the window from the program clears the
 * remembered id.
 */
#include "partnerbrowser.h"

#include "browserhelpwindow.h"
#include "busycursor.h"
#include "onlineservices.h"
#include "partnerfilm.h"
#include "partnerfilmtarget.h"
#include "partnerpages.h"
#include "prompts.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineCookieStore>
#include <QWebEngineHistory>
#include <QWebEngineNavigationRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

constexpr QSize kWindowSize{900, 640};

// An empty folder gives a default-constructed, off-the-record profile. Otherwise a named profile
// keeps its cookies and storage in the given folder.
std::unique_ptr<QWebEngineProfile> makeProfile(const QString& storageFolder) {
    std::unique_ptr<QWebEngineProfile> profile;
    if (storageFolder.isEmpty()) {
        profile = std::make_unique<QWebEngineProfile>();
    } else {
        profile = std::make_unique<QWebEngineProfile>(QStringLiteral("Scenaro"));
        profile->setPersistentStoragePath(storageFolder);
        // Pages are fetched anew in each run rather than filling the settings folder.
        profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    }
    // Only the portal itself may keep cookies, not the advertisers and counters it embeds.
    profile->cookieStore()->setCookieFilter(
        [](const QWebEngineCookieStore::FilterRequest& request) { return !request.thirdParty; });
    return profile;
}

}  // namespace

PartnerBrowser::PartnerBrowser(const QString& storageFolder, OnlineServices& online,
                               Prompts& prompts, PartnerFilmTarget& target, QWidget* parent)
    : QWidget(parent, Qt::Window),
      online_(online),
      prompts_(prompts),
      target_(target),
      profile_(makeProfile(storageFolder)) {
    setObjectName(QStringLiteral("dvdbrowser"));
    setWindowTitle(QStringLiteral("Scenaro"));
    view_ = new QWebEngineView(this);
    view_->setObjectName(QStringLiteral("webView"));
    view_->setAccessibleName(QStringLiteral("Scenaro"));
    // The page belongs to the view, so that it goes before the profile it was made of.
    auto* page = new QWebEnginePage(profile_.get(), view_);
    view_->setPage(page);
    // Each navigation, including links and redirects inside the page, updates the remembered film
    // id.
    connect(page, &QWebEnginePage::navigationRequested, this, &PartnerBrowser::examineNavigation);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The toolbar sits above the view, and the view takes all the remaining height.
    layout->addWidget(createToolBar());
    layout->addWidget(view_, 1);
    resize(kWindowSize);
}

PartnerBrowser::~PartnerBrowser() {
    // Without this, the view and its page would die with the other child widgets in QWidget's
    // destructor, which runs after profile_ has already destroyed the profile they use.
    delete view_;
}

QToolBar* PartnerBrowser::createToolBar() {
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("toolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setMovable(false);
    // The lambda is generic, so both PartnerBrowser member pointers and &QWidget::close are
    // accepted. Each command is called on this. An empty key sequence adds no shortcut, and a
    // shortcut works anywhere in this window.
    const auto addCommand = [&](QStyle::StandardPixmap picture, const QString& caption,
                                const char* objectName, const QKeySequence& key, auto command) {
        QAction* action = bar->addAction(style()->standardIcon(picture), caption);
        action->setObjectName(QString::fromLatin1(objectName));
        if (!key.isEmpty()) {
            action->setShortcut(key);
            action->setShortcutContext(Qt::WindowShortcut);
        }
        connect(action, &QAction::triggered, this, [this, command] { (this->*command)(); });
        // Tool buttons take no focus by default; here they are the window's only commands.
        bar->widgetForAction(action)->setFocusPolicy(Qt::TabFocus);
    };
    addCommand(QStyle::SP_DialogSaveButton, QStringLiteral("Zu Wunschliste Hinzufügen"),
               "addToWishListAction", QKeySequence(), &PartnerBrowser::addToWishList);
    bar->addSeparator();
    addCommand(QStyle::SP_DirHomeIcon, QStringLiteral("Startseite"), "homePageAction",
               QKeySequence(Qt::ALT | Qt::Key_Home), &PartnerBrowser::openHomePage);
    addCommand(QStyle::SP_ArrowBack, QStringLiteral("Zurück"), "backAction",
               QKeySequence(Qt::ALT | Qt::Key_Left), &PartnerBrowser::goBack);
    bar->addSeparator();
    addCommand(QStyle::SP_DialogCloseButton, QStringLiteral("Schließen"), "closeAction",
               QKeySequence(), &QWidget::close);
    addCommand(QStyle::SP_DialogHelpButton, QStringLiteral("Hilfe"), "helpAction",
               QKeySequence(Qt::Key_F1), &PartnerBrowser::showHelp);
    return bar;
}

void PartnerBrowser::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when the window is
    // restored, so only a show from the program forgets the previous film.
    if (!event->spontaneous()) {
        currentDvdId_.clear();
    }
}

// Raising and activating bring an already open window to the front, since show() alone leaves it
// where it is.
void PartnerBrowser::browse(const QUrl& address) {
    view_->setUrl(address);
    show();
    raise();
    activateWindow();
}

void PartnerBrowser::examineNavigation(QWebEngineNavigationRequest& request) {
    // The previous id is passed along, so recognisedDvdId can base the new one on it.
    currentDvdId_ =
        recognisedDvdId(online_.addresses().partner, request.url().toString(), currentDvdId_);
}

void PartnerBrowser::addToWishList() {
    // Without a recognised film nothing is fetched; the user only gets a hint to add the entry by
    // hand.
    if (currentDvdId_.isEmpty()) {
        prompts_.message(MessageKind::Information,
                         QStringLiteral("Der aktuelle Film wurde nicht erkannt. Fügen Sie den "
                                        "Eintrag bei Bedarf manuell in die Liste hinzu."));
        return;
    }
    // The busy cursor stays for the whole blocking fetch and is restored when busy leaves scope.
    const BusyCursor busy;
    const std::optional<PartnerFilm> film =
        fetchPartnerFilm(online_.lookup(), online_.addresses().partner, currentDvdId_);
    // Any failed fetch is reported as the server being unreachable, and the target receives
    // nothing.
    if (!film) {
        prompts_.message(MessageKind::Error,
                         QStringLiteral("Der gewählte Film kann nicht übernommen werden, da der "
                                        "Server nicht erreichbar ist."));
        return;
    }
    target_.takePartnerFilm(*film);
}

void PartnerBrowser::openHomePage() {
    // The home page is the partner address itself, opened through browse so the window also comes
    // to the front.
    browse(QUrl(online_.addresses().partner));
}

void PartnerBrowser::goBack() {
    // Going back without a page to go back to does nothing, as the user expects.
    if (view_->history()->canGoBack()) {
        view_->back();
    }
}

void PartnerBrowser::showHelp() {
    BrowserHelpWindow help(this);
    // The primary screen stands in when the window has no screen yet.
    const QScreen* shownOn = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QRect area = shownOn->availableGeometry();
    // The help is centred horizontally on the available area, with its top at the cursor's height.
    // For example, an area 1920 wide starting at 0 and a 550-wide dialog give x 685.
    help.move(area.left() + (area.width() - help.width()) / 2, QCursor::pos().y());
    // exec is modal, and the dialog lives on the stack, so it is destroyed once closed.
    help.exec();
}
