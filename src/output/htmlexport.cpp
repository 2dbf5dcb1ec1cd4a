/*
 * Runs the HTML export. It asks for a file name, completes its extension and refuses the
 * collection's own file. It then writes the page from StoredHtmlMedia with the built-in template
 * while a progress run counts the media. CountedMedia wraps the cursor only to report progress and
 * passes current() and next() through unchanged.
 */
#include "htmlexport.h"

#include "database.h"
#include "htmlfile.h"
#include "htmltemplate.h"
#include "progress.h"
#include "prompts.h"
#include "samefile.h"
#include "storedhtmlmedia.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// The progress is told after this many media, not after each.
constexpr qint64 kProgressStep = 256;

// Tells the progress how many media the page holds so far.
class CountedMedia : public HtmlMediaCursor {
public:
    CountedMedia(HtmlMediaCursor& media, ProgressRun& run) : media_(media), run_(run) {}

    const HtmlMedium* current() const override { return media_.current(); }
    void next() override {
        media_.next();
        // With 1000 media the progress hears 256, 512 and 768; the remainder after the last step
        // is not reported here.
        if (++passed_ % kProgressStep == 0) {
            run_.advance(passed_);
        }
    }

private:
    HtmlMediaCursor& media_;
    ProgressRun& run_;
    qint64 passed_ = 0;
};

}  // namespace

bool exportHtmlPage(Database& database, const std::vector<int>& shownMedia, Prompts& prompts,
                    Progress& progress) {
    const std::optional<QString> chosen = prompts.saveFile(
        {u"HTML-Datei"_s, u"HTML-Dateien (*.htm, *html)|*.htm;*.html|Alle Dateien (*.*)|*.*"_s,
         QString(), QString()});
    if (!chosen) {
        return false;
    }
    const QString fileName = htmlFileName(*chosen);
    if (refuseCollectionAsTarget(fileName, database.path(), prompts)) {
        return false;
    }
    bool written = false;
    {
        ProgressRun run(progress, u"Die HTML-Datei wird geschrieben ..."_s,
                        static_cast<qint64>(shownMedia.size()));
        StoredHtmlMedia media(database, shownMedia);
        CountedMedia counted(media, run);
        written = writeHtmlPage(fileName, builtInHtmlTemplate(), counted);
    }
    // Only a failed write gets a message here; an exception from reading the media passes through
    // to the caller.
    if (!written) {
        prompts.message(MessageKind::Error, u"Die Datei %1 konnte nicht geschrieben werden."_s.arg(
                                                QDir::toNativeSeparators(fileName)));
    }
    return written;
}
