#include "excelexportrun.h"

#include "database.h"
#include "excelvalueformat.h"
#include "excelworksheet.h"
#include "fieldcaptions.h"
#include "query.h"

#include <QHash>
#include <algorithm>
#include <optional>

namespace {

// Media are read in groups of this many, one statement each, so that neither one statement
// per medium nor the whole collection at once is needed.
constexpr size_t kGroupSize = 500;

// The values of one column of the export: where the query has it, and how it is written.
struct ExportedColumn {
    std::optional<int> queryColumn;
    ExcelValueFormat format;
};

class GroupReader {
public:
    GroupReader(Database& database, const QStringList& captions) : database_(database) {
        QStringList present;
        for (const ColumnInfo& column : database.columns(QStringLiteral("haupt"))) {
            present.append(column.name.toLower());
        }
        QStringList selected{QStringLiteral("nummer")};
        for (const QString& caption : captions) {
            const QString column = getdbfieldname(caption);
            std::optional<int> queryColumn;
            if (present.contains(column.toLower())) {
                queryColumn = static_cast<int>(selected.size());
                selected.append(column);
            }
            columns_.push_back({queryColumn, ExcelValueFormat(caption)});
        }
        select_ = selectColumns(QStringLiteral("haupt"), selected);
    }

    // The rows of the media, in the order of `nummers`; a medium no longer stored gives a row
    // of empty cells.
    std::vector<QStringList> rows(const std::vector<int>& nummers, size_t first, size_t count) {
        Query query = queryByNummers(database_, select_, std::span(nummers).subspan(first, count));
        QHash<int, QStringList> byNummer;
        while (query.next()) {
            byNummer.insert(static_cast<int>(query.integer(0)), cells(query));
        }
        std::vector<QStringList> rows;
        rows.reserve(count);
        for (size_t i = first; i < first + count; ++i) {
            rows.push_back(byNummer.value(nummers[i], emptyRow()));
        }
        return rows;
    }

    QStringList emptyRow() const { return QStringList(static_cast<qsizetype>(columns_.size())); }

private:
    QStringList cells(const Query& query) const {
        QStringList cells;
        cells.reserve(static_cast<qsizetype>(columns_.size()));
        for (const ExportedColumn& column : columns_) {
            cells.append(column.queryColumn
                             ? column.format.correct_overview(query.text(*column.queryColumn))
                             : QString());
        }
        return cells;
    }

    Database& database_;
    std::vector<ExportedColumn> columns_;
    QString select_;
};

}  // namespace

bool exportMedia(Database& database, const std::vector<int>& nummers, const QStringList& captions,
                 const QString& fileName) {
    if (nummers.size() > static_cast<size_t>(kMaxExportedMedia)) {
        return false;
    }
    GroupReader reader(database, captions);
    WorksheetFile file(fileName);
    if (!file.open()) {
        return false;
    }
    file.addRow(captions);
    file.addRow(reader.emptyRow());
    for (size_t first = 0; first < nummers.size(); first += kGroupSize) {
        const size_t count = std::min(kGroupSize, nummers.size() - first);
        for (const QStringList& row : reader.rows(nummers, first, count)) {
            file.addRow(row);
        }
    }
    return file.commit();
}
