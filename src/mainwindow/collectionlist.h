#pragma once

#include "collectionmodel.h"
#include "columnlayout.h"

#include <QTreeView>

class LentList;

// The collection list in the centre of the main window: one row per medium, one column per
// chosen field, several rows selectable, never edited in place.
class CollectionList : public QTreeView {
    Q_OBJECT

public:
    explicit CollectionList(const LentList& lentList, QWidget* parent = nullptr);

    // Replaces the columns; the rows are emptied.
    void setColumnLayout(const ColumnLayout& layout);
    // The shown columns with their current widths.
    ColumnLayout columnLayout() const;
    void setRows(std::vector<CollectionRow> rows);

    CollectionModel& collectionModel() { return model_; }

private:
    CollectionModel model_;
};
