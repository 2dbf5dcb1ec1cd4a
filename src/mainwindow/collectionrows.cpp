/*
 * Reads the collection list's rows from the database. The statement held by haupt fixes the order,
 * while a narrower select reads only nummer, visiblenr and the shown columns; each shown value is
 * then formatted by the CellFormat for its caption. readCollectionRows first runs
 * setFullListStatement, so haupt keeps the whole-collection statement. readCollectionRow reads one
 * medium with the same select. Two helpers give the texts shown when the list cannot be read.
 */
#include "collectionrows.h"

#include "cellformat.h"
#include "database.h"
#include "fieldcaptions.h"
#include "query.h"
#include "sortorder.h"
#include "table.h"
#include "visiblenumbers.h"

namespace {

// The columns the list shows, read by position: nummer, visiblenr, then the shown columns.
constexpr int kNummer = 0;
constexpr int kVisibleNumber = 1;
// These are positions in every select built by shownColumnsSelect: with captions {A, B}, A is read
// at 2 and B at 3.
constexpr int kFirstShown = 2;

// The statement's first line with only the columns the list needs, so that long texts and
// pictures of hidden fields stay in the file.
QString shownColumnsSelect(const QStringList& captions) {
    // Columns follow the order of the position constants above, and captions become database field
    // names in their given order.
    QStringList columns{QStringLiteral("nummer"), QStringLiteral("visiblenr")};
    for (const QString& caption : captions) {
        columns.append(getdbfieldname(caption));
    }
    return selectColumns(QStringLiteral("haupt"), columns);
}

class ShownRowReader {
public:
    ShownRowReader(Database& database, const QString& jetSql, const QStringList& captions,
                   const QVariantList& parameters = {})
        : rows_(database, jetSql, parameters) {
        // There is one format per caption, in the same order as the select's shown columns, so
        // formats_[i] reads column kFirstShown + i.
        for (const QString& caption : captions) {
            formats_.emplace_back(caption);
        }
    }

    bool next() { return rows_.next(); }
    int visibleNumber() const { return static_cast<int>(rows_.integer(kVisibleNumber)); }

    CollectionRow row() const {
        CollectionRow row{static_cast<int>(rows_.integer(kNummer)), {}};
        row.cells.reserve(static_cast<qsizetype>(formats_.size()));
        for (size_t i = 0; i < formats_.size(); ++i) {
            const int column = kFirstShown + static_cast<int>(i);
            // Passes the value's text, and whether the value is null, to that column's format.
            row.cells.append(formats_[i].cellText(rows_.text(column), rows_.isNull(column)));
        }
        return row;
    }

private:
    Query rows_;
    std::vector<CellFormat> formats_;
};

}  // namespace

void setFullListStatement(Table& haupt) {
    haupt.close();
    QStringList& lines = haupt.sql();
    const QString wholeCollection = QStringLiteral("select *from haupt");
    // An empty statement gets its first line. Otherwise only the first line is replaced, and any
    // later lines, such as an ordering line, stay.
    if (lines.isEmpty()) {
        lines.append(wholeCollection);
    } else {
        lines[0] = wholeCollection;
    }
    // A statement that is only the select gets the default ordering: {} becomes {select,
    // ordering}, while {old select, order line} keeps its own order line.
    if (lines.size() == 1) {
        lines.append(defaultOrderingLine());
    }
}

std::vector<CollectionRow> readCollectionRows(Database& database, Table& haupt,
                                              const QStringList& captions,
                                              VisibleNumbers* numbers) {
    setFullListStatement(haupt);
    // This is a copy: only the copy's first line is narrowed, so haupt keeps the whole-collection
    // select while the read still uses haupt's later lines and their order.
    QStringList statement = haupt.sql();
    statement[0] = shownColumnsSelect(captions);
    ShownRowReader reader(database, statement.join(QLatin1Char('\n')), captions);
    std::vector<CollectionRow> rows;
    // Registered once the whole list is read: a read that fails half way registers none.
    std::vector<int> visibleNumbers;
    // Rows and visible numbers are filled in step, one entry of each per record.
    while (reader.next()) {
        rows.push_back(reader.row());
        visibleNumbers.push_back(reader.visibleNumber());
    }
    if (numbers != nullptr) {
        for (const int number : visibleNumbers) {
            numbers->addnumber(number);
        }
    }
    return rows;
}

QString listUnreadableText(const std::exception& cause) {
    // Builds the message as a fixed heading, a blank line, then the exception's message read as
    // UTF-8.
    return QStringLiteral("Die Liste der Sammlung kann nicht gelesen werden.\n\n") +
           QString::fromUtf8(cause.what());
}

QString unreadListStatusText() {
    return QStringLiteral("Datenbank: Liste nicht lesbar");
}

std::optional<CollectionRow> readCollectionRow(Database& database, int nummer,
                                               const QStringList& captions) {
    // The single ? is bound to nummer. Only the first record is read, so a nummer matching several
    // records yields the first of them.
    ShownRowReader reader(database,
                          shownColumnsSelect(captions) + QStringLiteral(" where nummer = ?"),
                          captions, {nummer});
    if (!reader.next()) {
        return std::nullopt;
    }
    return reader.row();
}
