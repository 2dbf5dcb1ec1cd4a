#pragma once

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The main window's menu bar and the collection list's context menu. Commands whose windows
// the program does not have yet are shown disabled.
class MainMenu {
public:
    MainMenu(QMenuBar& menuBar, QWidget& owner);

    // Working commands.
    QAction& createEmptyDatabase() { return *createEmptyDatabase_; }
    QAction& upgradeDatabase() { return *upgradeDatabase_; }
    QAction& compactDatabase() { return *compactDatabase_; }
    QAction& backupDatabase() { return *backupDatabase_; }
    QAction& switchDatabase() { return *switchDatabase_; }
    QAction& newCoverFolder() { return *newCoverFolder_; }
    QAction& quit() { return *quit_; }
    // Options kept in the settings.
    QAction& diskomat() { return *diskomat_; }
    QAction& extendedCastInfos() { return *extendedCastInfos_; }
    // The online services' commands.
    QAction& proxySetup() { return *proxySetup_; }
    QAction& updates() { return *updates_; }
    // "Export" → "HTML-Datei".
    QAction& htmlExport() { return *htmlExport_; }
    // "Favoriten" → "Verwalten".
    QAction& manageFavourites() { return *manageFavourites_; }
    // The "?" menu's links to the maker and its about box.
    QAction& homepage() { return *homepage_; }
    QAction& forum() { return *forum_; }
    QAction& contact() { return *contact_; }
    QAction& about() { return *about_; }
    // Commands reached by the main window's keys and its task links.
    QAction& newMedium() { return *newMedium_; }
    QAction& editMedium() { return *editMedium_; }
    QAction& removeMedia() { return *removeMedia_; }
    QAction& detailView() { return *detailView_; }
    QAction& printList() { return *printList_; }
    // "Erweiterter Druckmodus": while checked, "Drucken" opens the print layout window.
    QAction& expertPrinting() { return *expertPrinting_; }
    QAction& viewSetup() { return *viewSetup_; }
    QAction& genrePresets() { return *genrePresets_; }
    QAction& wishList() { return *wishList_; }
    // "Export" → "Excel-Datei".
    QAction& excelExport() { return *excelExport_; }
    // The "Verleih" menu, its commands, and those of the list's context menu; the lending
    // commands offer them.
    QMenu& lendingMenu() { return *lendingMenu_; }
    QAction& lend() { return *lend_; }
    QAction& takeBack() { return *takeBack_; }
    QAction& lendingOverview() { return *lendingOverview_; }
    QMenu& listLendingMenu() { return *listLendingMenu_; }
    QAction& listLend() { return *listLend_; }
    QAction& listTakeBack() { return *listTakeBack_; }
    // "Hinzufügen" of the list's context menu.
    QAction& listAddMedium() { return *listAddMedium_; }
    // "Bearbeiten" of the list's context menu, offered while a medium is selected.
    QAction& listEditMedium() { return *listEditMedium_; }
    // "Entfernen" of the list's context menu, offered while a medium is selected.
    QAction& listRemoveMedia() { return *listRemoveMedia_; }

    QMenu& listMenu() { return *listMenu_; }

private:
    void buildFileMenu(QMenuBar& menuBar);
    void buildMoviesMenu(QMenuBar& menuBar);
    void buildSmallMenus(QMenuBar& menuBar);
    void buildExtrasMenu(QMenuBar& menuBar);
    void buildOptionsMenu(QMenu& extras);
    void buildHelpMenu(QMenuBar& menuBar);
    void buildListMenu(QWidget& owner);

    QAction* createEmptyDatabase_ = nullptr;
    QAction* upgradeDatabase_ = nullptr;
    QAction* compactDatabase_ = nullptr;
    QAction* backupDatabase_ = nullptr;
    QAction* switchDatabase_ = nullptr;
    QAction* newCoverFolder_ = nullptr;
    QAction* quit_ = nullptr;
    QAction* diskomat_ = nullptr;
    QAction* extendedCastInfos_ = nullptr;
    QAction* proxySetup_ = nullptr;
    QAction* updates_ = nullptr;
    QAction* htmlExport_ = nullptr;
    QAction* manageFavourites_ = nullptr;
    QAction* homepage_ = nullptr;
    QAction* forum_ = nullptr;
    QAction* contact_ = nullptr;
    QAction* about_ = nullptr;
    QAction* newMedium_ = nullptr;
    QAction* editMedium_ = nullptr;
    QAction* removeMedia_ = nullptr;
    QAction* detailView_ = nullptr;
    QAction* printList_ = nullptr;
    QAction* expertPrinting_ = nullptr;
    QAction* viewSetup_ = nullptr;
    QAction* genrePresets_ = nullptr;
    QAction* wishList_ = nullptr;
    QAction* excelExport_ = nullptr;
    QMenu* lendingMenu_ = nullptr;
    QAction* lend_ = nullptr;
    QAction* takeBack_ = nullptr;
    QAction* lendingOverview_ = nullptr;
    QMenu* listLendingMenu_ = nullptr;
    QAction* listLend_ = nullptr;
    QAction* listTakeBack_ = nullptr;
    QAction* listAddMedium_ = nullptr;
    QAction* listEditMedium_ = nullptr;
    QAction* listRemoveMedia_ = nullptr;
    QMenu* listMenu_ = nullptr;
};
