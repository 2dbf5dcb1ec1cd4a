#pragma once

#include "fieldchecks.h"

class CoverField;
class PageTab;
class Prompts;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class QWidget;
class TrackEditor;

// The controls of one record as both record dialogs show them, laid out in two columns: the
// record's fields in the middle, tracks and cover on the right. A field's objectName is the name
// of its column; the other controls are named by what they are for.
struct RecordControls {
    // "Allgemeines"
    QLineEdit* numberEdit = nullptr;  // "Nummer:"
    QLineEdit* titel = nullptr;
    QComboBox* genre = nullptr;
    QLineEdit* darsteller = nullptr;
    QLineEdit* regie = nullptr;
    QLineEdit* laufzeit = nullptr;
    QLineEdit* originaltitel = nullptr;
    QLineEdit* ean = nullptr;
    QLineEdit* datum = nullptr;
    QPlainTextEdit* beschreibung = nullptr;

    // "Zusatzinformationen": the tab labels and their pages
    PageTab* dvdTab = nullptr;         // "DVD"
    PageTab* secondPageTab = nullptr;  // "Movie" or "Erweitert"
    QStackedWidget* pages = nullptr;

    // Page "DVD"; the radio groups' ids are the positions of their choices.
    QComboBox* dvdtyp = nullptr;
    QComboBox* mastering = nullptr;
    QComboBox* region = nullptr;
    QButtonGroup* bildtyp = nullptr;
    QButtonGroup* bildformat = nullptr;
    QPlainTextEdit* dvdextras = nullptr;
    QSpinBox* medienanzahl = nullptr;

    // Second page
    QLineEdit* produzent = nullptr;
    QLineEdit* drehbuch = nullptr;
    QLineEdit* musik = nullptr;
    QLineEdit* effekte = nullptr;
    QLineEdit* kostueme = nullptr;
    QComboBox* fsk = nullptr;
    QLineEdit* preis = nullptr;
    QLineEdit* kommentar = nullptr;
    // Opens the comment editor on the comment.
    QToolButton* editCommentButton = nullptr;
    QComboBox* wertung = nullptr;

    // "Audio / Sprachen", "Untertitel", "DVD - Cover"
    TrackEditor* audio = nullptr;
    TrackEditor* subtitles = nullptr;
    CoverField* cover = nullptr;
};

// Creates the controls on the form with their pick lists, limits and key filters.
RecordControls createRecordControls(QWidget& form, RecordDialog dialog, Prompts& prompts);
