/*
 * Builds the main window's menu bar and the collection list's context menu, and keeps each action,
 * the two lending menus and the list menu as members for the main window to connect. addCommand
 * adds an entry that stays disabled, addWorkingCommand the same entry enabled. The lending
 * commands and the list menu's edit, remove, print, detail and lending commands start disabled
 * here. The bar shows its menus in the order the constructor builds them.
 */
#include "mainmenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// The parent decides where the menu goes: appended to a menu bar, or as a submenu of a menu; any
// other widget only owns it.
QMenu* addMenu(QWidget& parent, const QString& title, const QString& objectName) {
    auto* menu = new QMenu(title, &parent);
    menu->setObjectName(objectName);
    if (auto* bar = qobject_cast<QMenuBar*>(&parent)) {
        bar->addMenu(menu);
    } else if (auto* owner = qobject_cast<QMenu*>(&parent)) {
        owner->addMenu(menu);
    }
    return menu;
}

// A command of a window the program does not have yet: listed, but not offered.
QAction* addCommand(QMenu& menu, const QString& text, const QString& objectName) {
    QAction* action = menu.addAction(text);
    action->setObjectName(objectName);
    action->setEnabled(false);
    return action;
}

QAction* addWorkingCommand(QMenu& menu, const QString& text, const QString& objectName) {
    QAction* action = addCommand(menu, text, objectName);
    // Built through addCommand so both kinds get their object name the same way, then enabled.
    action->setEnabled(true);
    return action;
}

// Shows the main window's key in the menu. The main window handles the key itself before any
// control sees it, so the menu entry's own shortcut only counts while its menu is open.
void showKey(QAction& action, const QKeySequence& key) {
    // The key is still shown as text beside the entry.
    action.setShortcut(key);
    action.setShortcutContext(Qt::WidgetShortcut);
}

}  // namespace

// The bar reads Datei, Movies, Verleih, Export, Favoriten, Wunschliste, Extras and ?; the list
// menu goes to the owner, not the bar.
MainMenu::MainMenu(QMenuBar& menuBar, QWidget& owner) {
    buildFileMenu(menuBar);
    buildMoviesMenu(menuBar);
    buildSmallMenus(menuBar);
    buildExtrasMenu(menuBar);
    buildHelpMenu(menuBar);
    buildListMenu(owner);
}

void MainMenu::buildFileMenu(QMenuBar& menuBar) {
    // The & marks the next letter as the menu's Alt key, here D.
    QMenu* file = addMenu(menuBar, QStringLiteral("&Datei"), QStringLiteral("fileMenu"));
    createEmptyDatabase_ = addWorkingCommand(*file, QStringLiteral("Leere Datenbank erstellen"),
                                             QStringLiteral("createEmptyDatabaseAction"));
    // Three enabled commands, the last set apart by a separator.
    backupDatabase_ = addWorkingCommand(*file, QStringLiteral("Datenbank sichern"),
                                        QStringLiteral("backupDatabaseAction"));
    file->addSeparator();
    quit_ =
        addWorkingCommand(*file, QStringLiteral("Programm beenden"), QStringLiteral("quitAction"));
}

void MainMenu::buildMoviesMenu(QMenuBar& menuBar) {
    QMenu* movies = addMenu(menuBar, QStringLiteral("&Movies"), QStringLiteral("moviesMenu"));
    newMedium_ = addWorkingCommand(*movies, QStringLiteral("Neu hinzufügen"),
                                   QStringLiteral("newMediumAction"));
    editMedium_ = addWorkingCommand(*movies, QStringLiteral("Bearbeiten"),
                                    QStringLiteral("editMediumAction"));
    removeMedia_ = addWorkingCommand(*movies, QStringLiteral("Entfernen"),
                                     QStringLiteral("removeMediaAction"));
    // Ctrl+N, Ctrl+B and Ctrl+E appear beside the entries; the main window reacts to these keys
    // itself.
    showKey(*newMedium_, QKeySequence(Qt::CTRL | Qt::Key_N));
    showKey(*editMedium_, QKeySequence(Qt::CTRL | Qt::Key_B));
    showKey(*removeMedia_, QKeySequence(Qt::CTRL | Qt::Key_E));
}

void MainMenu::buildSmallMenus(QMenuBar& menuBar) {
    // Kept as a member, unlike the other menus of the bar, with its three commands added disabled.
    lendingMenu_ = addMenu(menuBar, QStringLiteral("&Verleih"), QStringLiteral("lendingMenu"));
    lend_ = addCommand(*lendingMenu_, QStringLiteral("Verleihen"), QStringLiteral("lendAction"));
    takeBack_ =
        addCommand(*lendingMenu_, QStringLiteral("Retourniert"), QStringLiteral("takeBackAction"));
    // The separator sets "Übersicht" apart from lending and taking back.
    lendingMenu_->addSeparator();
    lendingOverview_ = addCommand(*lendingMenu_, QStringLiteral("Übersicht"),
                                  QStringLiteral("lendingOverviewAction"));

    QMenu* exports = addMenu(menuBar, QStringLiteral("&Export"), QStringLiteral("exportMenu"));
    excelExport_ = addWorkingCommand(*exports, QStringLiteral("Excel-Datei"),
                                     QStringLiteral("excelExportAction"));
    htmlExport_ = addWorkingCommand(*exports, QStringLiteral("HTML-Datei"),
                                    QStringLiteral("htmlExportAction"));

    QMenu* favourites =
        addMenu(menuBar, QStringLiteral("&Favoriten"), QStringLiteral("favouritesMenu"));
    manageFavourites_ = addWorkingCommand(*favourites, QStringLiteral("Verwalten"),
                                          QStringLiteral("manageFavouritesAction"));

    QMenu* wishList =
        addMenu(menuBar, QStringLiteral("&Wunschliste"), QStringLiteral("wishListMenu"));
    wishList_ = addWorkingCommand(*wishList, QStringLiteral("Meine DVD Wunschliste"),
                                  QStringLiteral("wishListAction"));
}

void MainMenu::buildExtrasMenu(QMenuBar& menuBar) {
    QMenu* extras = addMenu(menuBar, QStringLiteral("E&xtras"), QStringLiteral("extrasMenu"));
    viewSetup_ = addWorkingCommand(*extras, QStringLiteral("Ansicht einrichten"),
                                   QStringLiteral("viewSetupAction"));
    extras->addSeparator();
    switchDatabase_ = addWorkingCommand(*extras, QStringLiteral("Datenbank wechseln"),
                                        QStringLiteral("switchDatabaseAction"));
    newCoverFolder_ = addWorkingCommand(*extras, QStringLiteral("Neuen Cover-Ordner festlegen"),
                                        QStringLiteral("newCoverFolderAction"));
    extras->addSeparator();
    buildOptionsMenu(*extras);
}

void MainMenu::buildOptionsMenu(QMenu& extras) {
    QMenu* options = addMenu(extras, QStringLiteral("Optionen"), QStringLiteral("optionsMenu"));
    // Lets the hint set on Diskomat show as a tooltip while hovering over it in this menu.
    options->setToolTipsVisible(true);
    diskomat_ =
        addWorkingCommand(*options, QStringLiteral("Diskomat"), QStringLiteral("diskomatAction"));
    diskomat_->setCheckable(true);
    // Diskomat starts checked.
    diskomat_->setChecked(true);
    const QString diskomatHint = QStringLiteral(
        "Aktivieren Sie \"DVD Check\" (grünes Häkchen) um bei Einlegen einer DVD automatisch zur "
        "Eingabemaske zu gelangen");
    // The same hint goes to the status bar and to the tooltip.
    diskomat_->setStatusTip(diskomatHint);
    diskomat_->setToolTip(diskomatHint);
    expertPrinting_ = addWorkingCommand(*options, QStringLiteral("Erweiterter Druckmodus"),
                                        QStringLiteral("expertPrintingAction"));
    // Checkable, and unchecked at the start.
    expertPrinting_->setCheckable(true);
    options->addSeparator();

    // Vorgaben and MovieDB are submenus of Optionen, itself a submenu of Extras.
    QMenu* presets = addMenu(*options, QStringLiteral("Vorgaben"), QStringLiteral("presetsMenu"));
    genrePresets_ =
        addWorkingCommand(*presets, QStringLiteral("Genres"), QStringLiteral("genrePresetsAction"));
    QMenu* movieDb = addMenu(*options, QStringLiteral("MovieDB"), QStringLiteral("movieDbMenu"));
    extendedCastInfos_ = addWorkingCommand(*movieDb, QStringLiteral("Erweiterte Darsteller-Infos"),
                                           QStringLiteral("extendedCastInfosAction"));
    // Erweiterte Darsteller-Infos toggles too and starts unchecked.
    extendedCastInfos_->setCheckable(true);
    proxySetup_ = addWorkingCommand(*movieDb, QStringLiteral("Proxy-Setup"),
                                    QStringLiteral("proxySetupAction"));
    options->addSeparator();

    // Aufräumen and Aktualisieren follow a separator at the bottom of Optionen.
    compactDatabase_ = addWorkingCommand(*options, QStringLiteral("Datenbank aufräumen"),
                                         QStringLiteral("compactDatabaseAction"));
    upgradeDatabase_ = addWorkingCommand(*options, QStringLiteral("Datenbank aktualisieren"),
                                         QStringLiteral("upgradeDatabaseAction"));
}

void MainMenu::buildHelpMenu(QMenuBar& menuBar) {
    // The help menu's title is a question mark, with & making ? its Alt key.
    QMenu* help = addMenu(menuBar, QStringLiteral("&?"), QStringLiteral("helpMenu"));
    homepage_ =
        addWorkingCommand(*help, QStringLiteral("Homepage"), QStringLiteral("homepageAction"));
    forum_ = addWorkingCommand(*help, QStringLiteral("Forum"), QStringLiteral("forumAction"));
    contact_ = addWorkingCommand(*help, QStringLiteral("Kontakt"), QStringLiteral("contactAction"));
    help->addSeparator();
    updates_ = addWorkingCommand(*help, QStringLiteral("Updates"), QStringLiteral("updatesAction"));
    help->addSeparator();
    about_ = addWorkingCommand(*help, QStringLiteral("Info zum Programm"),
                               QStringLiteral("aboutAction"));
}

void MainMenu::buildListMenu(QWidget& owner) {
    // Not in the bar: a popup owned by `owner`, holding the Videos and Verleih submenus.
    listMenu_ = new QMenu(&owner);
    listMenu_->setObjectName(QStringLiteral("listMenu"));
    QMenu* videos = addMenu(*listMenu_, QStringLiteral("Videos"), QStringLiteral("listVideosMenu"));
    // Hinzufügen is the only command of the list menu enabled from the start.
    listAddMedium_ = addWorkingCommand(*videos, QStringLiteral("Hinzufügen"),
                                       QStringLiteral("listAddMediumAction"));
    // Unlike Bearbeiten and Entfernen in Movies, these start disabled.
    listEditMedium_ =
        addCommand(*videos, QStringLiteral("Bearbeiten"), QStringLiteral("listEditMediumAction"));
    listRemoveMedia_ =
        addCommand(*videos, QStringLiteral("Entfernen"), QStringLiteral("listRemoveMediaAction"));
    videos->addSeparator();
    printList_ = addCommand(*videos, QStringLiteral("Drucken"), QStringLiteral("printListAction"));
    showKey(*printList_, QKeySequence(Qt::CTRL | Qt::Key_D));
    // Detailansicht sits in the list menu itself, not in Videos.
    detailView_ =
        addCommand(*listMenu_, QStringLiteral("Detailansicht"), QStringLiteral("detailViewAction"));
    showKey(*detailView_, QKeySequence(Qt::CTRL | Qt::Key_I));
    listMenu_->addSeparator();
    // Kept as a member, like lendingMenu_; the lending commands are offered in both menus.
    listLendingMenu_ =
        addMenu(*listMenu_, QStringLiteral("Verleih"), QStringLiteral("listLendingMenu"));
    listLend_ = addCommand(*listLendingMenu_, QStringLiteral("Verleihen"),
                           QStringLiteral("listLendAction"));
    listTakeBack_ = addCommand(*listLendingMenu_, QStringLiteral("Retourniert"),
                               QStringLiteral("listTakeBackAction"));
}
