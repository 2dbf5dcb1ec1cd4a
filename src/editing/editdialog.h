#pragma once

#include "recordlookup.h"

#include <QStringList>
#include <QWidget>
#include <vector>

class CheckedRecord;
class QKeyEvent;
class Database;
class ErrorHandler;
class LookupDialog;
class FavouritesStrip;
class OnlineServices;
class Prompts;
class RecordForm;
class RecordTaskColumn;
class SaveConfirmation;
class VisibleNumbers;
struct CollectionTables;

// "Infos zur DVD ändern": changes one medium of the collection at a time and steps with
// "Zurück" and "Weiter" through the media selected in the main list. It is modal. It knows the
// selected media only by their nummer, in list order; what the main window shows after a save or
// a step is the main window's work, which it asks for with its signals.
class EditDialog : public QWidget {
    Q_OBJECT

public:
    EditDialog(Database& database, CollectionTables& tables, VisibleNumbers& numbers,
               Prompts& prompts, OnlineServices& online, const ErrorHandler& errors,
               QWidget* parent = nullptr);

    // Opens the dialog for the selected media (their nummer in list order) with the first of
    // them loaded. Nothing happens for an empty selection.
    void openForMedia(const std::vector<int>& selected);

    // The medium shown and whether it was changed since it was loaded or saved.
    int recordKey() const { return recordKey_; }
    bool isModified() const { return modified_; }

    RecordForm& form() const { return *form_; }
    // "MovieDB" of this dialog.
    LookupDialog& lookupDialog() const { return *lookup_; }
    FavouritesStrip& favourites() const { return *favourites_; }

Q_SIGNALS:
    // The medium was stored: its list row and the info panel are to show it anew.
    void saved(int nummer);
    // "Zurück" or "Weiter" loaded another medium: the info panel is to show it.
    void stepped(int nummer);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the dialog, once no control of it had a use for the key.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // How a save went: nothing to save (no title), stored, or refused with a message shown.
    enum class SaveResult { NothingToSave, Saved, Refused };
    enum class Step { Back, Forward };

    void loadMedium(int nummer);
    void prepareShownRecord();
    SaveResult saveMedium();
    SaveResult storeMedium(const CheckedRecord& record);
    void discardChanges();
    // Asks whether to save a change; false when the user cancels or the save was refused.
    bool settleChanges();
    void step(Step direction);
    // Ctrl+Alt+Up and Ctrl+Alt+Down, released: "Zurück" and "Weiter". False for other keys.
    bool stepByKey(const QKeyEvent& event);
    void markModified() { modified_ = true; }
    // "Einlesen": always asks for the folder, warns about one without DVD files.
    void readDisc();
    // "MovieDB": looks the title up when it is long enough; what the lookup wrote counts as a
    // change.
    void lookUpFilm();
    void coverPressed(Qt::MouseButton button);
    void coverTouched();

    Database& database_;
    CollectionTables& tables_;
    VisibleNumbers& numbers_;
    Prompts& prompts_;
    const ErrorHandler& errors_;
    RecordTaskColumn* taskColumn_;
    FavouritesStrip* favourites_ = nullptr;
    RecordForm* form_;
    SaveConfirmation* confirmation_;
    RecordLookup lookupTarget_;
    LookupDialog* lookup_ = nullptr;
    std::vector<int> selected_;
    // The position of the shown medium in selected_.
    std::size_t current_ = 0;
    int recordKey_ = 0;
    int oldVisibleNumber_ = 0;
    bool modified_ = false;
    bool coverTouched_ = false;
};
