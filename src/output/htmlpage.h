#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The fields of one medium that the HTML page shows.
struct HtmlMedium {
    qint64 visiblenr = 0;
    QString titel;
    QString darsteller;
    QString genre;
    // Empty when the medium has no running time.
    QString laufzeit;
};

// The media of the page in their order, walked once.
class HtmlMediaCursor {
public:
    virtual ~HtmlMediaCursor() = default;
    // The medium at the cursor, or nullptr once the cursor has passed the last one.
    virtual const HtmlMedium* current() const = 0;
    virtual void next() = 0;
};

// What a placeholder's key stands for with `medium` at the cursor (nullptr for none): its
// field, HTML-escaped, or the key itself for a key the page does not know.
QString placeholderValue(const QString& key, const HtmlMedium* medium);

// Fills the template lines with the media and hands each finished line to `writeLine`, in
// order. A line holding a "REPEAT_NEXT-n" placeholder is not written: it moves to the next
// medium and, unless that was the last, produces the n lines above it again for that medium.
// Without any medium the lines are written once, their fields empty.
void fillHtmlTemplate(const QStringList& templateLines, HtmlMediaCursor& media,
                      const std::function<void(const QString&)>& writeLine);
