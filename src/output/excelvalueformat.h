#pragma once

#include <QString>

// How the Excel export writes a stored value of one field: legacy codes become the labels of
// the record's pick lists, counts, prices and running times get their units. Unlike the
// collection list, media type and mastering codes become texts, the price keeps its stored
// number text and the age rating stays as stored. The caption is looked up once per column.
class ExcelValueFormat {
public:
    explicit ExcelValueFormat(const QString& caption);

    QString correct_overview(const QString& value) const;

private:
    enum class Kind {
        Plain,
        MediaCount,
        MediaType,
        Mastering,
        PictureSystem,
        PictureFormat,
        Price,
        Rating,
        RunningTime,
    };
    static Kind kindOf(const QString& caption);

    Kind kind_;
};
