#pragma once

#include "lentlist.h"
#include "listorder.h"
#include "listprint.h"
#include "mainshortcuts.h"
#include "visiblenumbers.h"

#include <QMainWindow>
#include <memory>
#include <vector>

class AboutBox;
class AddDialog;
class ChosenPrinter;
class Clock;
class CollectionList;
class CollectionSearch;
class CoverPrint;
class CoverViewer;
struct CollectionTables;
class Database;
class DatabaseCommands;
class DetailView;
class DetailsColumn;
class DiscInsertion;
class EditDialog;
class ErrorHandler;
class ExcelExportDialog;
class ExcelViewSelection;
class FavouritesDialog;
class FavouritesStrip;
class GenrePresetsDialog;
class LendingCommands;
class MainMenu;
class MainStatusBar;
class MountTableSource;
class MountWatcher;
class OnlineServices;
class PrintLayoutWindow;
class PrintOptionsDialog;
class Progress;
class Prompts;
class ProxySetupDialog;
class Settings;
class TaskColumn;
class UpdateCommand;
class ViewSetupDialog;
class WishListWindow;

// The program's main window: the collection list between the task column and the details
// column. It owns the lent list and the visible numbers in use, restores its placement from
// the collection file and its layout from the settings, and stores both when it closes.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // `mounts` tells of discs that the system mounts; `online` reaches the online services;
    // `programFolder` holds the export profiles.
    MainWindow(Database& database, CollectionTables& tables, Settings& settings, Prompts& prompts,
               const ErrorHandler& errors, const Clock& clock, MountTableSource& mounts,
               OnlineServices& online, const QString& programFolder, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The full list build: the whole collection in the order of the list's statement, which
    // keeps its ordering line. Dialogs that changed the collection call it.
    void buildFullList();
    // Refreshes the row of a medium after it was edited; nothing when the list does not show it.
    void refreshRow(int nummer);

    CollectionList& collectionList() { return *list_; }
    CollectionSearch& search() { return *search_; }
    ViewSetupDialog& viewSetupDialog() { return *viewSetup_; }
    AddDialog& addDialog() { return *addDialog_; }
    GenrePresetsDialog& genrePresetsDialog() { return *genrePresets_; }
    EditDialog& editDialog() { return *editDialog_; }
    ProxySetupDialog& proxySetupDialog() { return *proxySetup_; }
    FavouritesStrip& favourites() { return *favourites_; }
    FavouritesDialog& favouritesDialog() { return *favouritesDialog_; }
    AboutBox& aboutBox() { return *aboutBox_; }
    CoverViewer& coverViewer() { return *coverViewer_; }
    CoverPrint& coverPrint() { return *coverPrint_; }
    PrintOptionsDialog& printOptionsDialog() { return *printOptions_; }
    PrintLayoutWindow& printLayoutWindow() { return *printLayout_; }
    LendingCommands& lending() { return *lending_; }
    const LentList& lentList() const { return lentList_; }
    VisibleNumbers& visibleNumbers() { return visibleNumbers_; }
    // The folder searched for covers whose stored path is gone; empty when there is none.
    const QString& fallbackCoverFolder() const { return coverFolder_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* createCentre();
    void connectCommands();
    void connectList();
    // Offers inserted discs for the collection while none of the windows that edit or show it
    // is open.
    void watchForDiscs(MountTableSource& mounts);
    // Fills the list from the collection; registers the visible numbers when `numbers` is given.
    void fillList(VisibleNumbers* numbers);
    // Brings the whole collection back after the search narrowed the list.
    void reloadList();
    void sortByColumn(int column);
    // "Entfernen": deletes the selected media after asking.
    void removeSelectedMedia();
    // "Bearbeiten": the edit dialog for the selected media; nothing while none is selected.
    void editSelectedMedia();
    // After the edit dialog stored a medium: its row and the info panel show it anew.
    void editedMediumSaved(int nummer);
    // "Ansicht einrichten": opens the view setup over the list's current columns.
    void openViewSetup();
    // "Genres": the genre presets, modal, at a fixed offset from the main window.
    void openGenrePresets();
    // "Proxy-Setup": modal, at a fixed offset from the main window.
    void openProxySetup();
    // "Meine DVD Wunschliste": modal, at a fixed offset from the main window.
    void openWishList();
    // "Excel-Datei": modal, near the left edge of the list.
    void openExcelExport();
    // "Drucken": the print options, modal, beside the task column's "Drucken" link.
    void openPrintOptions();
    // Prints the selected media, or the whole list while at most one is selected.
    void printList(const ListPrintOptions& options);
    // Shows the same media in the print preview; true when the user printed them from there.
    bool previewList(const ListPrintOptions& options);
    // The media printList() and previewList() print.
    std::vector<int> printedMedia() const;
    // Writes the media the list shows as an HTML page; true when a page was written.
    bool exportHtml();
    void listDoubleClickAction();
    // "Favoriten" → "Verwalten": modal over the main window; the strip shows the outcome.
    void manageFavourites();
    // "Info zum Programm": modal, centred over the collection list.
    void showAboutBox();
    // The text of the selected row's "Titel" column; empty without a selection or that column.
    QString selectedTitle() const;
    void connectHelpMenu();
    // "Detailansicht": the selected medium in the detail view; nothing while none is selected.
    void openDetailView();
    // The selection handler: the info panel shows the medium of the list's selected row (-1 for
    // none), unless several rows are selected or Ctrl and Alt are held.
    void showSelectedMedium(int row);
    // Closing the add dialog: the whole collection again, with the statement the list had.
    void addDialogClosed();
    void showListCount();
    void showSortColumn();
    void applyStartupSettings();
    void restorePlacement();
    void fillOnFirstShow();
    void fitToWindowSize();
    void runShortcut(MainShortcut shortcut);
    void toggleSearchFocus();
    void saveClosingState();
    void upgradeDatabase();
    // "Datenbank wechseln": after the switch, everything read from the previous file anew.
    void switchCollection();
    // Says in the status bar, and once in a box, when the open collection cannot be written.
    void tellWhetherReadOnly();

    Database& database_;
    CollectionTables& tables_;
    Settings& settings_;
    Prompts& prompts_;
    const ErrorHandler& errors_;
    OnlineServices& online_;
    std::unique_ptr<DatabaseCommands> databaseCommands_;
    std::unique_ptr<UpdateCommand> updateCommand_;
    std::unique_ptr<Progress> progress_;
    // The printer of the list and cover prints, as the user last chose it.
    std::unique_ptr<ChosenPrinter> printer_;
    std::unique_ptr<ExcelViewSelection> listSelection_;
    LentList lentList_;
    ListOrder listOrder_;
    VisibleNumbers visibleNumbers_;
    QString coverFolder_;
    TaskColumn* taskColumn_ = nullptr;
    DetailsColumn* detailsColumn_ = nullptr;
    CollectionList* list_ = nullptr;
    MainStatusBar* statusBar_ = nullptr;
    std::unique_ptr<MainMenu> menu_;
    CollectionSearch* search_ = nullptr;
    ViewSetupDialog* viewSetup_ = nullptr;
    AddDialog* addDialog_ = nullptr;
    GenrePresetsDialog* genrePresets_ = nullptr;
    ProxySetupDialog* proxySetup_ = nullptr;
    WishListWindow* wishList_ = nullptr;
    ExcelExportDialog* excelExport_ = nullptr;
    // The print's colour and lent marking, kept between print jobs.
    ListPrintOptions listPrintSwitches_;
    PrintOptionsDialog* printOptions_ = nullptr;
    PrintLayoutWindow* printLayout_ = nullptr;
    FavouritesStrip* favourites_ = nullptr;
    FavouritesDialog* favouritesDialog_ = nullptr;
    AboutBox* aboutBox_ = nullptr;
    EditDialog* editDialog_ = nullptr;
    CoverViewer* coverViewer_ = nullptr;
    CoverPrint* coverPrint_ = nullptr;
    DetailView* detailView_ = nullptr;
    LendingCommands* lending_ = nullptr;
    DiscInsertion* discInsertion_ = nullptr;
    bool shown_ = false;
    bool closed_ = false;
    // Whether the list holds what the collection holds: false after a failed read.
    bool listRead_ = false;
};
