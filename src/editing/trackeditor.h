#pragma once

#include "fieldchecks.h"

#include <QWidget>
#include <vector>

class HoverLink;
class Prompts;
class QComboBox;
class QTreeWidget;

// The track lists of the record dialogs: a language picker and a format or attribute picker,
// the links that add and remove an entry, and the list "Vorhandene Tonspuren:" or
// "Vorhandene Untertitel:" with its button that removes repeated entries.
class TrackEditor : public QWidget {
    Q_OBJECT

public:
    TrackEditor(TrackKind kind, RecordDialog dialog, Prompts& prompts, QWidget* parent = nullptr);

    std::vector<TrackEntry> entries() const;
    // Shows the entries in their order.
    void setEntries(const std::vector<TrackEntry>& entries);
    // Empties the list and both pickers.
    void clear();

Q_SIGNALS:
    // An entry was added or removed, or repeats were removed from a list that had entries.
    void changed();

private:
    void addEntry();
    void removeEntry();
    void removeRepeats();
    void appendEntry(const TrackEntry& entry);

    TrackKind kind_;
    RecordDialog dialog_;
    Prompts& prompts_;
    QComboBox* language_;
    QComboBox* detail_;
    QTreeWidget* list_;
};
