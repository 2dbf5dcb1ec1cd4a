/*
 * Reads printed PDF files back by running poppler-utils command-line tools as child processes and
 * parsing what they print. Every tool call goes through run, which returns empty output when a
 * tool fails. Callers therefore get an empty string, no words, no font names, a null image or -1
 * pages instead of an error.
 */
#include "pdfreading.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// pdftotext -bbox gives coordinates in PDF points, 72 to the inch, so 72 points become 25.4 mm.
constexpr double kMmPerPoint = 25.4 / 72.0;

QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A tool that cannot start, runs past two minutes, crashes or exits non-zero gives empty
    // output.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return {};
    }
    return process.readAllStandardOutput();
}

QString infoField(const QString& path, const QString& field) {
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {path}));
    // MultilineOption lets ^ and $ match at each line of pdfinfo's output; for a line "Pages:   3"
    // the capture is "3".
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(info);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

// -f and -l set the first and last page, so giving both the same number limits the tool to that
// one page.
QStringList pageArguments(int page) {
    return {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
            QString::number(page)};
}

}  // namespace

int pdfPageCount(const QString& path) {
    bool ok = false;
    const int pages = infoField(path, QStringLiteral("Pages")).toInt(&ok);
    return ok ? pages : -1;
}

QString pdfTitle(const QString& path) {
    return infoField(path, QStringLiteral("Title"));
}

QStringList pdfFontNames(const QString& path) {
    const QStringList lines =
        QString::fromUtf8(run(QStringLiteral("pdffonts"), {path})).split(QLatin1Char('\n'));
    QStringList names;
    // Two header lines, then one font a line, its name first.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        // The first word of a line is the font's name; taking the part after the last '+' drops
        // the subset prefix of embedded fonts.
        const QString name = lines[i].section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        if (!name.isEmpty()) {
            names << name.section(QLatin1Char('+'), -1);
        }
    }
    return names;
}

QString pdfPageText(const QString& path, int page) {
    return QString::fromUtf8(run(
        QStringLiteral("pdftotext"),
        pageArguments(page) + QStringList{QStringLiteral("-layout"), path, QStringLiteral("-")}));
}

std::vector<PdfWord> pdfWords(const QString& path, int page) {
    QXmlStreamReader xml(
        run(QStringLiteral("pdftotext"),
            pageArguments(page) + QStringList{QStringLiteral("-bbox"), path, QStringLiteral("-")}));
    std::vector<PdfWord> words;
    while (!xml.atEnd()) {
        xml.readNext();
        // Only word start elements count; their attributes must be read before readElementText,
        // which moves past the end tag.
        if (!xml.isStartElement() || xml.name() != QLatin1String("word")) {
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        const auto mm = [&attributes](const char* name) {
            return attributes.value(QLatin1String(name)).toDouble() * kMmPerPoint;
        };
        const QRectF box(QPointF(mm("xMin"), mm("yMin")), QPointF(mm("xMax"), mm("yMax")));
        words.push_back({xml.readElementText(), box});
    }
    return words;
}

QImage pdfPageImage(const QString& path, int page, int dpi) {
    // The folder and the PNG in it are removed on return, after QImage has loaded the file;
    // -singlefile makes pdftoppm write the file as prefix.png with no page suffix.
    const QTemporaryDir folder;
    const QString prefix = folder.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"),
        pageArguments(page) + QStringList{QStringLiteral("-r"), QString::number(dpi),
                                          QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                          path, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}
