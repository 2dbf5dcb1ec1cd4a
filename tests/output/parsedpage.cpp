/*
 * Runs a Python row-reading script on an exported page and turns its JSON output, a title plus
 * rows of cell texts, into a ParsedPage.
 */
#include "parsedpage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

ParsedPage parseHtmlPage(const QString& path) {
    ParsedPage page;
    QProcess parser;
    parser.start(QStringLiteral("python3"), {QStringLiteral(ZELLUVO_HTML_ROWS_SCRIPT), path});
    // A process that cannot start, runs past 60 seconds, crashes or exits non-zero leaves parsed
    // false, with its standard error followed by Qt's error text.
    if (!parser.waitForFinished(60000) || parser.exitStatus() != QProcess::NormalExit ||
        parser.exitCode() != 0) {
        page.error = QString::fromUtf8(parser.readAllStandardError()) + parser.errorString();
        return page;
    }
    const QJsonObject result = QJsonDocument::fromJson(parser.readAllStandardOutput()).object();
    page.title = result.value(QStringLiteral("title")).toString();
    for (const QJsonValue& row : result.value(QStringLiteral("rows")).toArray()) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray()) {
            cells.append(cell.toString());
        }
        page.rows.push_back(cells);
    }
    page.parsed = true;
    return page;
}
