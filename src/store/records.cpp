#include "records.h"

QStringList singleMediumStatement(const QString& table, int nummer) {
    return {QStringLiteral("select *from %1 where nummer = %2").arg(table).arg(nummer)};
}

int nextInternalKey(Table& haupt) {
    StatementHandover handover(
        haupt, {QStringLiteral("select *from haupt"), QStringLiteral("order by nummer")});
    haupt.open();
    if (haupt.recordCount() == 0) {
        return 1;
    }
    haupt.last();
    return haupt.field(QStringLiteral("nummer")).asInteger() + 1;
}

QString totalMoviesText(int count) {
    return QStringLiteral("Datenbank: %1 Filme vorhanden").arg(count);
}

void deleteMedium(CollectionTables& tables, int nummer, VisibleNumbers& numbers) {
    const auto deleteAll = [&](Table& table, const QString& name) {
        StatementHandover handover(table, singleMediumStatement(name, nummer));
        table.open();
        while (!table.eof()) {
            if (name == u"haupt") {
                numbers.deletenumber(table.field(QStringLiteral("visiblenr")).asInteger());
            }
            table.deleteRecord();
        }
    };
    deleteAll(tables.untertitel, QStringLiteral("untertitel"));
    deleteAll(tables.sprachen, QStringLiteral("sprachen"));
    deleteAll(tables.haupt, QStringLiteral("haupt"));
}
