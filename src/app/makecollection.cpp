// zelluvo-makedb <Datei>: writes an empty, current collection file unless the file exists, so
// that a fresh build has a "movies.mdb" to start with.

#include "collectiontables.h"
#include "database.h"
#include "schema.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

void makeCollection(const QString& fileName) {
    Database::createEmpty(fileName);
    try {
        Database database;
        database.open(fileName);
        CollectionTables tables(database);
        createCollectionSchema(database);
        updateto16(database, tables);
    } catch (...) {
        // A half-made file would be taken for a finished one by the next build.
        QFile::remove(fileName);
        throw;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream errors(stderr);
    if (arguments.size() != 2) {
        errors << u"Aufruf: zelluvo-makedb <Datei>"_s << Qt::endl;
        return 1;
    }
    const QString fileName = arguments.at(1);
    if (QFileInfo::exists(fileName)) {
        return 0;
    }
    try {
        makeCollection(fileName);
    } catch (const std::exception& error) {
        errors << u"Die Datenbank %1 konnte nicht erstellt werden: %2"_s.arg(
                      fileName, QString::fromStdString(error.what()))
               << Qt::endl;
        return 1;
    }
    return 0;
}
