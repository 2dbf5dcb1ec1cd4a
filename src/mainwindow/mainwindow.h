#pragma once

#include "lentlist.h"
#include "mainshortcuts.h"
#include "visiblenumbers.h"

#include <QMainWindow>
#include <memory>

class CollectionList;
struct CollectionTables;
class Database;
class DatabaseCommands;
class DetailsColumn;
class ErrorHandler;
class MainMenu;
class MainStatusBar;
class Prompts;
class Settings;
class TaskColumn;

// The program's main window: the collection list between the task column and the details
// column. It owns the lent list and the visible numbers in use, restores its placement from
// the collection file and its layout from the settings, and stores both when it closes.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow(Database& database, CollectionTables& tables, Settings& settings, Prompts& prompts,
               const ErrorHandler& errors, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Fills the collection list from the whole collection in the list's order.
    void buildFullList();

    CollectionList& collectionList() { return *list_; }
    const LentList& lentList() const { return lentList_; }
    VisibleNumbers& visibleNumbers() { return visibleNumbers_; }
    // The folder searched for covers whose stored path is gone; empty when there is none.
    const QString& fallbackCoverFolder() const { return coverFolder_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* createCentre();
    void connectCommands();
    void FormCreate();
    void restorePlacement();
    void FormShow();
    void FormResize();
    void FormKeyDown(MainShortcut shortcut);
    void toggleSearchFocus();
    void FormClose();
    void upgradeDatabase();

    CollectionTables& tables_;
    Settings& settings_;
    const ErrorHandler& errors_;
    std::unique_ptr<DatabaseCommands> databaseCommands_;
    LentList lentList_;
    VisibleNumbers visibleNumbers_;
    QString coverFolder_;
    TaskColumn* taskColumn_ = nullptr;
    DetailsColumn* detailsColumn_ = nullptr;
    CollectionList* list_ = nullptr;
    MainStatusBar* statusBar_ = nullptr;
    std::unique_ptr<MainMenu> menu_;
    bool shown_ = false;
    bool closed_ = false;
};
