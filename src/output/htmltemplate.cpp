/*
 * Builds the built-in page template as a list of lines. It holds a header row of captions and one
 * data row of placeholders, with each cell sized by its column's width. A repeat line follows that
 * sends the data row around again for each further medium.
 */
#include "htmltemplate.h"

using namespace Qt::StringLiterals;

namespace {

struct Column {
    QString width;
    QString caption;
    QString placeholder;
};

// Each placeholder is written as "%%", the key and "%%%", the form the template filler looks for.
// The running-time cell carries its unit after the placeholder.
const Column kColumns[] = {
    {u"7%"_s, u"Nummer"_s, u"%%NUMMER%%%"_s},          {u"30%"_s, u"Titel"_s, u"%%TITEL%%%"_s},
    {u"43%"_s, u"Darsteller"_s, u"%%DARSTELLER%%%"_s}, {u"14%"_s, u"Genre"_s, u"%%GENRE%%%"_s},
    {u"6%"_s, u"Laufzeit"_s, u"%%LAUFZEIT%%% min."_s},
};

const QString kCellIndent(15, u' ');
const QString kFont = u"<font size=\"-1\" face=\"Arial, Helvetica, sans-serif\">"_s;

QString cellStart(const Column& column) {
    return kCellIndent + u"<td width=\""_s + column.width + u"\"> <div align=\"left\">"_s;
}

}  // namespace

QStringList builtInHtmlTemplate() {
    QStringList lines{u"<html>"_s,
                      QString(),
                      u"<head>"_s,
                      QString(),
                      u"<title>Meine Film-Sammlung</title>"_s,
                      QString(),
                      u"<meta http-equiv=\"Content-Type\" content=\"text/html; "
                      u"charset=iso-8859-1\">"_s,
                      QString(),
                      u"</head>"_s,
                      QString(),
                      u"<body>"_s,
                      QString(),
                      u"<div align=\"center\"> "_s,
                      QString(),
                      u"  <table width = 100% border=\"1\">"_s,
                      QString(),
                      u"    <tr height = 25>"_s,
                      QString()};
    for (const Column& column : kColumns) {
        lines << cellStart(column) + u"<strong>"_s + kFont + column.caption +
                     u"</font></strong></div></td>"_s;
    }
    lines << QString() << u"    </tr>"_s << QString() << u"    <tr>"_s << QString();
    for (const Column& column : kColumns) {
        lines << cellStart(column) + kFont + column.placeholder + u"</font></div></td>"_s;
    }
    // REPEAT_NEXT-10 repeats the ten lines above it, from "    <tr>" through the empty line after
    // "    </tr>". That is the row start, one empty line, the five cells, one empty line, the row
    // end and one empty line, so each further medium gets its own data row.
    lines << QString() << u"    </tr>"_s << QString() << u"    %%REPEAT_NEXT-10%%%"_s << QString()
          << u"  </table>"_s << QString() << u"</div>"_s << QString() << u"</body>"_s
          << u"</html>"_s;
    return lines;
}
