/*
 * Names and writes the HTML page file through a QSaveFile, converting each filled template line to
 * Windows-1252 and appending CR LF.
 */
#include "htmlfile.h"

#include "htmlencoding.h"
#include "htmlpage.h"

#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

// Lines are gathered and written in blocks of about this many bytes.
constexpr qsizetype kWriteBlock = 64 * 1024;

}  // namespace

QString htmlFileName(const QString& chosen) {
    // Only the last path part is checked, so "C:/a.b/liste" becomes "C:/a.b/liste.htm", while
    // "liste.html" stays as it is.
    return QFileInfo(chosen).fileName().contains(u'.') ? chosen : chosen + u".htm"_s;
}

bool writeHtmlPage(const QString& fileName, const QStringList& templateLines,
                   HtmlMediaCursor& media) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QByteArray block;
    // The extra 1 KB leaves room for the line that pushes the block past its limit.
    block.reserve(kWriteBlock + 1024);
    fillHtmlTemplate(templateLines, media, [&](const QString& line) {
        block += htmlPageBytes(line);
        block += "\r\n";
        if (block.size() >= kWriteBlock) {
            file.write(block);
            block.resize(0);
        }
    });
    file.write(block);
    return file.commit();
}
