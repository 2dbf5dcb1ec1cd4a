#pragma once

#include "collectiontables.h"
#include "database.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <vector>

// A current collection file in a folder that disappears with the test, opened, with the table
// objects on it.
struct EditingCollection {
    EditingCollection();

    QString filePath(const QString& fileName) const { return folder.filePath(fileName); }

    // The values of one column of every row the query selects, in its order.
    std::vector<QVariant> column(const QString& query, const QString& name);
    // One column of the haupt row with this nummer; an invalid QVariant stands for NULL.
    QVariant stored(int nummer, const QString& name);
    int rowCount(const QString& table);

    QTemporaryDir folder;
    Database database;
    CollectionTables tables{database};
};
