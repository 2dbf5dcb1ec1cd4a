/*
 * Builds a fresh collection database in a temporary folder and reads values back from it. The
 * constructor creates an empty file, opens it, lays down the schema and only then runs updateto16
 * on the database and the table objects. column runs any query through a Table and collects one
 * field per row, and stored and rowCount are built on such queries.
 */
#include "editingcollection.h"

#include "records.h"
#include "schema.h"
#include "table.h"

EditingCollection::EditingCollection() {
    const QString path = folder.filePath(QStringLiteral("movies.mdb"));
    Database::createEmpty(path);
    database.open(path);
    createCollectionSchema(database);
    updateto16(database, tables);
}

std::vector<QVariant> EditingCollection::column(const QString& query, const QString& name) {
    Table table(database, {query});
    table.open();
    std::vector<QVariant> values;
    for (; !table.eof(); table.next()) {
        const Field field = table.field(name);
        if (field.isNull()) {
            values.emplace_back();
        } else if (field.type() == FieldType::Blob) {
            values.emplace_back(field.asBlob());
        } else {
            values.emplace_back(field.asString());
        }
    }
    return values;
}

QVariant EditingCollection::stored(int nummer, const QString& name) {
    const std::vector<QVariant> values =
        column(singleMediumStatement(QStringLiteral("haupt"), nummer).join(u' '), name);
    // Zero or several matching rows give a text such as "<2 Zeilen>" instead of a value, so a
    // comparison fails and shows how many rows matched.
    return values.size() == 1 ? values.front()
                              : QVariant(QStringLiteral("<%1 Zeilen>").arg(values.size()));
}

int EditingCollection::rowCount(const QString& table) {
    Table rows(database, {QStringLiteral("select *from ") + table});
    rows.open();
    return rows.recordCount();
}
