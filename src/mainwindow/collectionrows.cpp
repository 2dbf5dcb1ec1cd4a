#include "collectionrows.h"

#include "cellformat.h"
#include "columntype.h"
#include "database.h"
#include "fieldcaptions.h"
#include "fieldvalue.h"
#include "jetsql.h"
#include "sortorder.h"
#include "sqlitestatement.h"
#include "table.h"
#include "visiblenumbers.h"

namespace {

// The columns the list shows, read by position: nummer, visiblenr, then the shown columns.
constexpr int kNummer = 0;
constexpr int kVisibleNumber = 1;
constexpr int kFirstShown = 2;

// The statement's first line with only the columns the list needs, so that long texts and
// pictures of hidden fields stay in the file.
QString shownColumnsSelect(const QStringList& captions) {
    QStringList columns{QStringLiteral("nummer"), QStringLiteral("visiblenr")};
    for (const QString& caption : captions) {
        // Captions come from the program's own list of fields, never from the user.
        columns.append(quoteIdentifier(getdbfieldname(caption)));
    }
    return QStringLiteral("select %1 from haupt").arg(columns.join(QStringLiteral(", ")));
}

class ShownRowReader {
public:
    ShownRowReader(Database& database, const QString& jetSql, const QStringList& captions)
        : rows_(database.connection(), jetsql::rewriteQuery(jetSql)) {
        for (qsizetype i = 0; i < captions.size(); ++i) {
            const int position = kFirstShown + static_cast<int>(i);
            columns_.push_back(
                {CellFormat(captions[i]), columnTypeFromDeclaration(rows_.declaredType(position))});
        }
    }

    SqliteStatement& statement() { return rows_; }
    bool next() { return rows_.step(); }
    int visibleNumber() const { return static_cast<int>(rows_.int64(kVisibleNumber)); }

    CollectionRow row() const {
        CollectionRow row{static_cast<int>(rows_.int64(kNummer)), {}};
        row.cells.reserve(static_cast<qsizetype>(columns_.size()));
        for (size_t i = 0; i < columns_.size(); ++i) {
            const QVariant value = rows_.value(kFirstShown + static_cast<int>(i));
            row.cells.append(columns_[i].format.cellText(
                fieldvalue::toText(columns_[i].type, value), value.isNull()));
        }
        return row;
    }

private:
    struct Column {
        CellFormat format;
        ColumnType type;
    };
    SqliteStatement rows_;
    std::vector<Column> columns_;
};

}  // namespace

void setFullListStatement(Table& haupt) {
    haupt.close();
    QStringList& lines = haupt.sql();
    const QString wholeCollection = QStringLiteral("select *from haupt");
    if (lines.isEmpty()) {
        lines.append(wholeCollection);
    } else {
        lines[0] = wholeCollection;
    }
    if (lines.size() == 1) {
        lines.append(defaultOrderingLine());
    }
}

std::vector<CollectionRow> readCollectionRows(Database& database, Table& haupt,
                                              const QStringList& captions,
                                              VisibleNumbers* numbers) {
    setFullListStatement(haupt);
    QStringList statement = haupt.sql();
    statement[0] = shownColumnsSelect(captions);
    ShownRowReader reader(database, statement.join(QLatin1Char('\n')), captions);
    std::vector<CollectionRow> rows;
    while (reader.next()) {
        rows.push_back(reader.row());
        if (numbers != nullptr) {
            numbers->addnumber(reader.visibleNumber());
        }
    }
    return rows;
}

std::optional<CollectionRow> readCollectionRow(Database& database, int nummer,
                                               const QStringList& captions) {
    ShownRowReader reader(
        database, shownColumnsSelect(captions) + QStringLiteral(" where nummer = ?"), captions);
    reader.statement().bind(1, nummer);
    if (!reader.next()) {
        return std::nullopt;
    }
    return reader.row();
}
