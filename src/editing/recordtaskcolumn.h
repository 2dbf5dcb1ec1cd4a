#pragma once

#include "fieldchecks.h"
#include "recordkeys.h"

#include <QFrame>

class HoverLink;
class QScrollArea;

// The left column of the record dialogs: the task box "Aufgaben" with the links that save,
// discard, read a disc, look the film up and close, and below it the favourites box. The edit
// dialog has a framed pair of links under the favourites that step through the selected media.
class RecordTaskColumn : public QFrame {
    Q_OBJECT

public:
    explicit RecordTaskColumn(RecordDialog dialog, QWidget* parent = nullptr);

    HoverLink& saveLink() const { return *save_; }
    HoverLink& discardLink() const { return *discard_; }
    // "Einlesen"
    HoverLink& readDiscLink() const { return *readDisc_; }
    // "MovieDB"
    HoverLink& lookupLink() const { return *lookup_; }
    HoverLink& closeLink() const { return *close_; }
    // The place where the favourite links of the dialog go.
    QScrollArea& favouritesArea() const { return *favourites_; }
    // "Zurück" and "Weiter"; only the edit dialog's column has them.
    HoverLink& backLink() const { return *back_; }
    HoverLink& forwardLink() const { return *forward_; }
    // The link a dialog key stands for; the key does what a click does, nothing while the link
    // is inactive.
    HoverLink& linkFor(RecordKey key) const;

private:
    QFrame* createNavigation();

    HoverLink* save_;
    HoverLink* discard_;
    HoverLink* readDisc_;
    HoverLink* lookup_;
    HoverLink* close_;
    QScrollArea* favourites_;
    HoverLink* back_ = nullptr;
    HoverLink* forward_ = nullptr;
};
