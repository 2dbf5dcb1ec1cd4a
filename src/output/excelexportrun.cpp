#include "excelexportrun.h"

#include "database.h"
#include "excelworksheet.h"
#include "mediainorder.h"
#include "mediumfield.h"

#include <optional>

namespace {

// One column of the export: where the read values have it, and the field whose export text it
// gets. A caption names its field exactly; any other caption of an edited profile may still name
// a column of "haupt" itself, whose values are written as stored.
struct ExportedColumn {
    std::optional<int> readColumn;
    std::optional<MediumField> field;
};

class ExportedColumns {
public:
    ExportedColumns(Database& database, const QStringList& captions) {
        QStringList present;
        for (const ColumnInfo& column : database.columns(QStringLiteral("haupt"))) {
            present.append(column.name.toLower());
        }
        for (const QString& caption : captions) {
            const std::optional<MediumField> field = fieldCaptioned(caption);
            const QString column = field ? QString(rowOf(*field).column) : caption;
            std::optional<int> readColumn;
            if (present.contains(column.toLower())) {
                readColumn = static_cast<int>(read_.size());
                read_.append(column);
            }
            columns_.push_back({readColumn, field});
        }
    }

    // The columns of "haupt" to read, in the order `readColumn` counts them.
    const QStringList& read() const { return read_; }

    QStringList emptyRow() const { return QStringList(static_cast<qsizetype>(columns_.size())); }

    // The cells of the current medium; a medium no longer stored gives a row of empty cells.
    QStringList cells(const MediaInOrder& media) const {
        QStringList cells;
        cells.reserve(static_cast<qsizetype>(columns_.size()));
        for (const ExportedColumn& column : columns_) {
            if (!column.readColumn || !media.isStored()) {
                cells.append(QString());
                continue;
            }
            const QString stored = media.text(*column.readColumn);
            cells.append(column.field ? exportCellText(*column.field, stored) : stored);
        }
        return cells;
    }

private:
    std::vector<ExportedColumn> columns_;
    QStringList read_;
};

}  // namespace

bool exportMedia(Database& database, const std::vector<int>& nummers, const QStringList& captions,
                 const QString& fileName) {
    if (nummers.size() > static_cast<size_t>(kMaxExportedMedia)) {
        return false;
    }
    const ExportedColumns columns(database, captions);
    MediaInOrder media(database, columns.read(), nummers);
    WorksheetFile file(fileName);
    if (!file.open()) {
        return false;
    }
    file.addRow(captions);
    file.addRow(columns.emptyRow());
    while (media.next()) {
        file.addRow(columns.cells(media));
    }
    return file.commit();
}
