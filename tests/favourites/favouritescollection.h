#pragma once

#include "collectiontables.h"
#include "database.h"

#include <QTemporaryDir>

// An empty collection file in a folder of its own, open, with the program's table objects.
class FavouritesCollection {
public:
    FavouritesCollection();

    Database database;
    QTemporaryDir folder;
    CollectionTables tables{database};
};
