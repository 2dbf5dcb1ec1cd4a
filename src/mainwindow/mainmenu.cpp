#include "mainmenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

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
    action->setEnabled(true);
    return action;
}

// Shows the main window's key in the menu. The main window handles the key itself before any
// control sees it, so the menu entry's own shortcut only counts while its menu is open.
void showKey(QAction& action, const QKeySequence& key) {
    action.setShortcut(key);
    action.setShortcutContext(Qt::WidgetShortcut);
}

}  // namespace

MainMenu::MainMenu(QMenuBar& menuBar, QWidget& owner) {
    buildFileMenu(menuBar);
    buildMoviesMenu(menuBar);
    buildSmallMenus(menuBar);
    buildExtrasMenu(menuBar);
    buildHelpMenu(menuBar);
    buildListMenu(owner);
}

void MainMenu::buildFileMenu(QMenuBar& menuBar) {
    QMenu* file = addMenu(menuBar, QStringLiteral("&Datei"), QStringLiteral("Datei1"));
    createEmptyDatabase_ = addWorkingCommand(*file, QStringLiteral("Leere Datenbank erstellen"),
                                             QStringLiteral("LeereDatenbankerstellen1"));
    backupDatabase_ = addWorkingCommand(*file, QStringLiteral("Datenbank sichern"),
                                        QStringLiteral("Datenbanksichern1"));
    file->addSeparator();
    quit_ = addWorkingCommand(*file, QStringLiteral("Programm beenden"),
                              QStringLiteral("Programmbeenden1"));
}

void MainMenu::buildMoviesMenu(QMenuBar& menuBar) {
    QMenu* movies = addMenu(menuBar, QStringLiteral("&Movies"), QStringLiteral("Movies1"));
    newMedium_ = addWorkingCommand(*movies, QStringLiteral("Neu hinzufügen"),
                                   QStringLiteral("Neuhinzufgen1"));
    editMedium_ =
        addWorkingCommand(*movies, QStringLiteral("Bearbeiten"), QStringLiteral("Bearbeiten1"));
    removeMedia_ =
        addWorkingCommand(*movies, QStringLiteral("Entfernen"), QStringLiteral("Entfernen1"));
    showKey(*newMedium_, QKeySequence(Qt::CTRL | Qt::Key_N));
    showKey(*editMedium_, QKeySequence(Qt::CTRL | Qt::Key_B));
    showKey(*removeMedia_, QKeySequence(Qt::CTRL | Qt::Key_E));
}

void MainMenu::buildSmallMenus(QMenuBar& menuBar) {
    lendingMenu_ = addMenu(menuBar, QStringLiteral("&Verleih"), QStringLiteral("Verleih2"));
    lend_ = addCommand(*lendingMenu_, QStringLiteral("Verleihen"), QStringLiteral("Verleihen1"));
    takeBack_ =
        addCommand(*lendingMenu_, QStringLiteral("Retourniert"), QStringLiteral("Retourniert1"));
    lendingMenu_->addSeparator();
    lendingOverview_ =
        addCommand(*lendingMenu_, QStringLiteral("Übersicht"), QStringLiteral("bersicht1"));

    QMenu* exports = addMenu(menuBar, QStringLiteral("&Export"), QStringLiteral("Export1"));
    excelExport_ =
        addWorkingCommand(*exports, QStringLiteral("Excel-Datei"), QStringLiteral("ExcelDatei1"));
    htmlExport_ =
        addWorkingCommand(*exports, QStringLiteral("HTML-Datei"), QStringLiteral("HTMLDatei1"));

    QMenu* favourites =
        addMenu(menuBar, QStringLiteral("&Favoriten"), QStringLiteral("Favoriten1"));
    manageFavourites_ =
        addWorkingCommand(*favourites, QStringLiteral("Verwalten"), QStringLiteral("Verwalten1"));

    QMenu* wishList =
        addMenu(menuBar, QStringLiteral("&Wunschliste"), QStringLiteral("Wunschliste1"));
    wishList_ = addWorkingCommand(*wishList, QStringLiteral("Meine DVD Wunschliste"),
                                  QStringLiteral("MeineDVDWunschliste1"));
}

void MainMenu::buildExtrasMenu(QMenuBar& menuBar) {
    QMenu* extras = addMenu(menuBar, QStringLiteral("E&xtras"), QStringLiteral("Extras1"));
    viewSetup_ = addWorkingCommand(*extras, QStringLiteral("Ansicht einrichten"),
                                   QStringLiteral("Ansichtndern1"));
    extras->addSeparator();
    switchDatabase_ = addWorkingCommand(*extras, QStringLiteral("Datenbank wechseln"),
                                        QStringLiteral("DatenbankOrdner2"));
    newCoverFolder_ = addWorkingCommand(*extras, QStringLiteral("Neuen Cover-Ordner festlegen"),
                                        QStringLiteral("GlobalerCoverOrdner1"));
    extras->addSeparator();
    buildOptionsMenu(*extras);
}

void MainMenu::buildOptionsMenu(QMenu& extras) {
    QMenu* options = addMenu(extras, QStringLiteral("Optionen"), QStringLiteral("Optionen1"));
    options->setToolTipsVisible(true);
    diskomat_ =
        addWorkingCommand(*options, QStringLiteral("Diskomat"), QStringLiteral("DVDCheck1"));
    diskomat_->setCheckable(true);
    diskomat_->setChecked(true);
    const QString diskomatHint = QStringLiteral(
        "Aktivieren Sie \"DVD Check\" (grünes Häkchen) um bei Einlegen einer DVD automatisch zur "
        "Eingabemaske zu gelangen");
    diskomat_->setStatusTip(diskomatHint);
    diskomat_->setToolTip(diskomatHint);
    expertPrinting_ = addWorkingCommand(*options, QStringLiteral("Erweiterter Druckmodus"),
                                        QStringLiteral("Expertendruckmodus1"));
    expertPrinting_->setCheckable(true);
    options->addSeparator();

    QMenu* presets = addMenu(*options, QStringLiteral("Vorgaben"), QStringLiteral("Vorgaben1"));
    genrePresets_ =
        addWorkingCommand(*presets, QStringLiteral("Genres"), QStringLiteral("Genres1"));
    QMenu* movieDb = addMenu(*options, QStringLiteral("MovieDB"), QStringLiteral("MovieDB1"));
    extendedCastInfos_ = addWorkingCommand(*movieDb, QStringLiteral("Erweiterte Darsteller-Infos"),
                                           QStringLiteral("ErweiterteDarstellerInfos1"));
    extendedCastInfos_->setCheckable(true);
    proxySetup_ =
        addWorkingCommand(*movieDb, QStringLiteral("Proxy-Setup"), QStringLiteral("ProxySetup1"));
    options->addSeparator();

    compactDatabase_ = addWorkingCommand(*options, QStringLiteral("Datenbank aufräumen"),
                                         QStringLiteral("Datenbankaufrumen1"));
    upgradeDatabase_ = addWorkingCommand(*options, QStringLiteral("Datenbank aktualisieren"),
                                         QStringLiteral("Datenbankaktualisieren1"));
}

void MainMenu::buildHelpMenu(QMenuBar& menuBar) {
    QMenu* help = addMenu(menuBar, QStringLiteral("&?"), QStringLiteral("Hilfe1"));
    homepage_ = addWorkingCommand(*help, QStringLiteral("Homepage"), QStringLiteral("Homepage1"));
    forum_ = addWorkingCommand(*help, QStringLiteral("Forum"), QStringLiteral("Forum1"));
    contact_ = addWorkingCommand(*help, QStringLiteral("Kontakt"), QStringLiteral("Kontakt1"));
    help->addSeparator();
    updates_ = addWorkingCommand(*help, QStringLiteral("Updates"), QStringLiteral("Updates1"));
    help->addSeparator();
    about_ = addWorkingCommand(*help, QStringLiteral("Info zum Programm"),
                               QStringLiteral("InfozumProgramm1"));
}

void MainMenu::buildListMenu(QWidget& owner) {
    listMenu_ = new QMenu(&owner);
    listMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    QMenu* videos = addMenu(*listMenu_, QStringLiteral("Videos"), QStringLiteral("Videos1"));
    listAddMedium_ =
        addWorkingCommand(*videos, QStringLiteral("Hinzufügen"), QStringLiteral("Hinzufgen1"));
    listEditMedium_ =
        addCommand(*videos, QStringLiteral("Bearbeiten"), QStringLiteral("Bearbeiten2"));
    listRemoveMedia_ =
        addCommand(*videos, QStringLiteral("Entfernen"), QStringLiteral("Entfernen2"));
    videos->addSeparator();
    printList_ = addCommand(*videos, QStringLiteral("Drucken"), QStringLiteral("Drucken1"));
    showKey(*printList_, QKeySequence(Qt::CTRL | Qt::Key_D));
    detailView_ =
        addCommand(*listMenu_, QStringLiteral("Detailansicht"), QStringLiteral("Detailansicht1"));
    showKey(*detailView_, QKeySequence(Qt::CTRL | Qt::Key_I));
    listMenu_->addSeparator();
    listLendingMenu_ = addMenu(*listMenu_, QStringLiteral("Verleih"), QStringLiteral("Verleih1"));
    listLend_ =
        addCommand(*listLendingMenu_, QStringLiteral("Verleihen"), QStringLiteral("Verleihen2"));
    listTakeBack_ = addCommand(*listLendingMenu_, QStringLiteral("Retourniert"),
                               QStringLiteral("Retourniert2"));
}
