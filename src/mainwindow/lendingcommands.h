#pragma once

#include <QObject>
#include <vector>

class Clock;
class CollectionList;
class Database;
class ErrorHandler;
class InfoPanel;
class LendingDialog;
class LendingOverview;
class LentList;
class MainMenu;
class Progress;
class QAction;
class QWidget;

// The lending commands of the main window: lending the selected media, taking them back, and
// the lending overview. They keep the records, the lent list, the list's cells and colours and
// the info panel's lending box in step. Each command changes all its media or, when it fails or
// the user cancels its progress, none.
class LendingCommands : public QObject {
    Q_OBJECT

public:
    LendingCommands(Database& database, LentList& lentList, CollectionList& list, InfoPanel& panel,
                    const Clock& clock, const ErrorHandler& errors, Progress& progress,
                    QWidget& window);

    // Offers the commands in the "Verleih" menu and the list's context menu.
    void connectMenu(MainMenu& menu);

    // "Verleihen": the lending dialog for the selected media; nothing while none is selected.
    void openLendingDialog();
    // The dialog's "Verleihen": records the dialog's loan for every selected medium.
    void lendSelected();
    // "Retourniert": takes back every selected medium, lent or not.
    void takeBackSelected();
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
    // Takes the media back; false when nothing changed.
    bool takeBack(const std::vector<int>& nummers);

    Database& database_;
    LentList& lentList_;
    CollectionList& list_;
    InfoPanel& panel_;
    const ErrorHandler& errors_;
    Progress& progress_;
    QWidget& window_;
    LendingDialog* dialog_ = nullptr;
    LendingOverview* overview_ = nullptr;
};
