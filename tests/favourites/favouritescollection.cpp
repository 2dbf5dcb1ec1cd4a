/*
 * Creates an empty movies.mdb in the temporary folder, opens it and creates the collection schema.
 */
#include "favouritescollection.h"

#include "schema.h"

FavouritesCollection::FavouritesCollection() {
    const QString path = folder.filePath(QStringLiteral("movies.mdb"));
    Database::createEmpty(path);
    database.open(path);
    createCollectionSchema(database);
}
