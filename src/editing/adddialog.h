#pragma once

#include "recordlookup.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class Clock;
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
class CheckedRecord;
struct CollectionTables;

// "DVD der Sammlung hinzufügen": enters new media one after another. Every save stores one
// Medium record and empties the form for the next one. It stays open beside the main window,
// which remains usable, and keeps in front of the program's other windows.
class AddDialog : public QWidget {
    Q_OBJECT

public:
    AddDialog(Database& database, CollectionTables& tables, VisibleNumbers& numbers,
              Prompts& prompts, OnlineServices& online, const ErrorHandler& errors,
              const Clock& clock, QWidget* parent = nullptr);

    // Opens the dialog for the user: empties the form, takes the next internal key and shows
    // the dialog. A dialog that is already open only comes to the front, with its entries.
    void openForNewMedia();

    // The disc insertion flow's part: takes the next internal key, empties the form, puts the
    // disc's title in, reads the disc below `root` without asking, shows the cover when that
    // file exists and selects the mastering item; then shows the dialog. With `lookUp` the
    // title is looked up online before the disc is read. A disc that cannot be read is reported
    // and ends it there.
    void takeInsertedDisc(const QString& root, const QString& title, const QString& coverPath,
                          int mastering, bool lookUp);

    // The nummer the next saved medium gets.
    int internalKey() const { return internalKey_; }

    // Another collection was opened, or the file was rewritten: an open dialog takes the next
    // key and, unless the user typed a number of their own, the number it proposes from the
    // collection that is open now.
    void collectionReplaced();

    RecordForm& form() const { return *form_; }
    // "MovieDB" of this dialog.
    LookupDialog& lookupDialog() const { return *lookup_; }
    FavouritesStrip& favourites() const { return *favourites_; }

Q_SIGNALS:
    // A medium was stored; the collection now holds this many.
    void collectionCountChanged(int count);
    // The dialog has closed and has put the statement that haupt had at opening back; the main
    // list is to be built again from it.
    void closed();
    // Ctrl+Alt+A: the inserted discs are to be looked for, as from the main window.
    void lookForDiscsRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the dialog, once no control of it had a use for the key.
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Who opened the dialog: the user, or the disc insertion flow with a disc to read.
    enum class OpenMode { User = 1, InsertedDisc = 2 };

    void prepareNewRecord();
    // "Einlesen"; false when a file could not be read.
    bool readDisc();
    void saveEntry();
    // "MovieDB": looks the title up when it is long enough.
    void lookUpFilm();
    void lookUp(const QString& searchTerm);
    void discardEntry();
    void saveMedium(const CheckedRecord& record);
    void proposeNextNumber();
    void comeToFront();

    Database& database_;
    CollectionTables& tables_;
    VisibleNumbers& numbers_;
    Prompts& prompts_;
    const ErrorHandler& errors_;
    const Clock& clock_;
    RecordTaskColumn* taskColumn_;
    FavouritesStrip* favourites_ = nullptr;
    RecordForm* form_;
    SaveConfirmation* confirmation_;
    RecordLookup lookupTarget_;
    LookupDialog* lookup_ = nullptr;
    int internalKey_ = 1;
    // The visible number the form was last given, to tell it from one the user typed.
    int proposedNumber_ = 0;
    OpenMode openMode_ = OpenMode::User;
    // The drive root the insertion flow reads from; empty: "Einlesen" asks for a folder.
    QString presetDiscFolder_;
};
