#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// An exported page as Python's html.parser reads it, after decoding it as Windows-1252.
struct ParsedPage {
    // False when the parser failed; `error` then says why.
    bool parsed = false;
    QString error;
    QString title;
    // The texts of the cells of each table row, as their <font> elements hold them.
    std::vector<QStringList> rows;
};

ParsedPage parseHtmlPage(const QString& path);
