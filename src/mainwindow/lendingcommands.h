#pragma once

#include <QObject>

class Clock;
class CollectionList;
class Database;
class ErrorHandler;
class InfoPanel;
class LendingDialog;
class LendingOverview;
class LentList;
class MainMenu;
class QAction;
class QWidget;
struct CollectionTables;

// The lending commands of the main window: lending the selected media, taking them back, and
// the lending overview. They keep the records, the lent list, the list's cells and colours and
// the info panel's lending box in step.
class LendingCommands : public QObject {
    Q_OBJECT

public:
    LendingCommands(Database& database, CollectionTables& tables, LentList& lentList,
                    CollectionList& list, InfoPanel& panel, const Clock& clock,
                    const ErrorHandler& errors, QWidget& window);

    // Offers the commands in the "Verleih" menu and the list's context menu.
    void connectMenu(MainMenu& menu);

    // "Verleihen": the lending dialog for the selected media; nothing while none is selected.
    void openLendingDialog();
    // The dialog's "Verleihen": records the dialog's loan for every selected medium.
    void lendSelected();
    // "Retourniert": takes back every selected medium.
    void takeBackSelected();
    // Takes back the medium of one list row, lent or not.
    void retournieren(int row);
    // "Übersicht": the lending overview, modal.
    void openOverview();

    LendingDialog& lendingDialog() { return *dialog_; }
    LendingOverview& overview() { return *overview_; }

private:
    // "Verleihen" for a first selected medium that is not lent, "Retourniert" for one that is;
    // neither without a selection.
    void enableCommands(QAction& lend, QAction& takeBack) const;
    // The first selected row's "Titel (Nummer)", from the record where the list hides a column.
    QString titleLine(int row);
    // The overview's "Retourniert" for one medium.
    void returnFromOverview(int nummer);
    void showReturned(int row);

    Database& database_;
    CollectionTables& tables_;
    LentList& lentList_;
    CollectionList& list_;
    InfoPanel& panel_;
    const ErrorHandler& errors_;
    QWidget& window_;
    LendingDialog* dialog_ = nullptr;
    LendingOverview* overview_ = nullptr;
};
