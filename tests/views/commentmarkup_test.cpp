/*
 * Checks fillCommentDocument, which turns comment markup into a QTextDocument. runsOf flattens
 * each result into runs of text with style bits and a link, so a case states only what a reader
 * sees, and on every fragment it also checks that only links are coloured. Further tests cover
 * local pictures becoming document resources, refused pictures becoming placeholders, a second
 * fill replacing the first, and very long or deeply nested input.
 */
#include "commentmarkup.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <ostream>
#include <vector>

namespace {

// Bit flags, so a run's style is their sum: Bold | Underline is 5.
enum Style { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };

// A stretch of text in one look, as the label shows it.
struct TextRun {
    QString text;
    int style = Plain;
    QString link;

    // The defaulted comparison lets EXPECT_EQ compare whole run lists.
    bool operator==(const TextRun&) const = default;
};

using Runs = std::vector<TextRun>;

// gtest finds this by name, so a failed comparison prints runs as {"text", style, "link"} rather
// than raw bytes.
void PrintTo(const TextRun& run, std::ostream* out) {
    *out << "{\"" << run.text.toStdString() << "\", " << run.style << ", \""
         << run.link.toStdString() << "\"}";
}

// Takes UTF-16 literals so cases can hold characters such as U+2028 directly.
TextRun run(const char16_t* text, int style = Plain, const char16_t* link = u"") {
    return {QString::fromUtf16(text), style, QString::fromUtf16(link)};
}

TextRun plain(const QString& text) {
    return {text, Plain, QString()};
}

// The document's text runs; adjacent fragments of the same look are joined, pictures stand as
// U+FFFC. Links must look like links and nothing else may.
Runs runsOf(const QTextDocument& document) {
    Runs runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            // Bold counts only at exactly QFont::Bold, so any other weight reads as plain.
            const int style = (format.fontWeight() == QFont::Bold ? Bold : Plain) |
                              (format.fontItalic() ? Italic : Plain) |
                              (format.fontUnderline() ? Underline : Plain);
            const QString link = format.isAnchor() ? format.anchorHref() : QString();
            if (link.isEmpty()) {
                // An unlinked fragment may carry no foreground brush at all, not even black.
                EXPECT_FALSE(format.hasProperty(QTextFormat::ForegroundBrush));
            } else {
                EXPECT_EQ(format.foreground().color(), QColor(Qt::blue));
                EXPECT_TRUE(format.fontUnderline());
            }
            const QString text = fragment.fragment().text();
            // Fragments merge across block boundaries too, with no separator, so a case cannot
            // tell one paragraph from two by its runs.
            if (!runs.empty() && runs.back().style == style && runs.back().link == link) {
                runs.back().text += text;
            } else {
                runs.push_back({text, style, link});
            }
        }
    }
    return runs;
}

Runs render(const QString& markup) {
    // A fresh document per call, so no case sees another's resources.
    QTextDocument document;
    fillCommentDocument(document, markup);
    return runsOf(document);
}

// The pictures of the document, by the names of their resources.
std::vector<QImage> picturesOf(const QTextDocument& document) {
    std::vector<QImage> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat()) {
                const QString name = format.toImageFormat().name();
                pictures.push_back(
                    document.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>());
            }
        }
    }
    return pictures;
}

struct RenderCase {
    const char16_t* markup;
    Runs runs;
};

void PrintTo(const RenderCase& renderCase, std::ostream* out) {
    *out << QString::fromUtf16(renderCase.markup).toStdString();
}

class CommentMarkupTest : public ::testing::TestWithParam<RenderCase> {};

TEST_P(CommentMarkupTest, ShowsTheTextInItsFormats) {
    EXPECT_EQ(render(QString::fromUtf16(GetParam().markup)), GetParam().runs);
}

// Cases go by what a reader sees: tags match in any case and a close tag ends only its own style,
// an inner </b> leaves a repeated outer bold open, the inner of two nested links wins until it
// closes, entities in attributes are decoded, white space folds to single spaces, &nbsp; stays
// U+00A0, script and style text vanishes, a control character and U+FFFC are dropped while U+2029
// becomes a space, a lone "<" stays text, and a picture that cannot be shown turns into plain
// "[Bild]".
INSTANTIATE_TEST_SUITE_P(
    Cases, CommentMarkupTest,
    ::testing::Values(
        RenderCase{u"", {}},
        RenderCase{u"<b>fett</b> und <i>kursiv</i>",
                   {run(u"fett", Bold), run(u" und "), run(u"kursiv", Italic)}},
        RenderCase{u"<B><u>a</B>b</u></i>c",
                   {run(u"a", Bold | Underline), run(u"b", Underline), run(u"c")}},
        RenderCase{u"<b>a<i>b", {run(u"a", Bold), run(u"b", Bold | Italic)}},
        RenderCase{u"<b><b>a</b>b</b>c", {run(u"ab", Bold), run(u"c")}},
        RenderCase{u"<a href='http://x.de/?a=1&amp;b=2'>hier</a>!",
                   {run(u"hier", Underline, u"http://x.de/?a=1&b=2"), run(u"!")}},
        RenderCase{u"<a name=x>kein Link</a>", {run(u"kein Link")}},
        RenderCase{u"<a href=1>a<a href=2>b</a>c</a>d",
                   {run(u"a", Underline, u"1"), run(u"b", Underline, u"2"),
                    run(u"c", Underline, u"1"), run(u"d")}},
        RenderCase{u"<u>unter</u><a href=x><b>fett</b></a>",
                   {run(u"unter", Underline), run(u"fett", Bold | Underline, u"x")}},
        // White space folds as in a browser; <br> breaks the line within the paragraph.
        RenderCase{u"  a \r\n\t b  <br>  c  \r\n", {run(u"a b\u2028c")}},
        RenderCase{u"a <b> b </b> c", {run(u"a "), run(u"b ", Bold), run(u"c")}},
        RenderCase{u"a&nbsp;&nbsp; \u00A0b", {run(u"a\u00A0\u00A0 \u00A0b")}},
        RenderCase{u"x<script>alert(1)</script>y<style>b{}</style>z", {run(u"xyz")}},
        RenderCase{u"a\u0001b\uFFFCc\u2029d", {run(u"abc d")}},
        RenderCase{u"1 < 2 &amp;&amp; 3 > 2", {run(u"1 < 2 && 3 > 2")}},
        RenderCase{u"<img src=\"http://127.0.0.1:9/x.png\"> und <img src=\"DATEI\">",
                   {run(u"[Bild] und [Bild]")}}));

TEST(CommentMarkupPictureTest, InsertsALocalPictureAsTheDocumentsOwnResource) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("bild.png"));
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(path));

    QTextDocument document;
    // One picture is given by plain path and one by file URL, the second inside bold, so both
    // forms and a formatted picture are covered.
    fillCommentDocument(document, QStringLiteral("vor <img src=\"%1\"> <b><img src='%2'></b>")
                                      .arg(path, QUrl::fromLocalFile(path).toString()));

    // Each picture stands in the text as U+FFFC, the object replacement character.
    EXPECT_EQ(document.toPlainText(), QStringLiteral("vor \uFFFC \uFFFC"));
    const std::vector<QImage> pictures = picturesOf(document);
    ASSERT_EQ(pictures.size(), 2u);
    for (const QImage& shown : pictures) {
        ASSERT_EQ(shown.size(), QSize(20, 10));
        EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::green));
    }
    // Each picture has a name of its own, and none is the file's, so nothing loads it again.
    std::vector<QString> names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat()) {
                names.push_back(format.toImageFormat().name());
                EXPECT_EQ(format.toImageFormat().width(), 20);
                EXPECT_EQ(format.toImageFormat().height(), 10);
            }
        }
    }
    ASSERT_EQ(names.size(), 2u);
    EXPECT_NE(names[0], names[1]);
    EXPECT_FALSE(names[0].contains(QStringLiteral("bild.png")));
}

TEST(CommentMarkupPictureTest, ShowsRemoteAndScriptedPicturesAsPlaceholdersOrNothing) {
    QTextDocument document;
    // The script is not run, so its picture never appears; the remote and data pictures each give
    // a placeholder and no resource.
    fillCommentDocument(
        document,
        QStringLiteral("<img src=\"http://127.0.0.1:9/a.png\"><img src='data:image/png;base64,"
                       "iVBORw0KGgo='><script>document.write('<img src=/tmp/x.png>')</script>"));
    EXPECT_TRUE(picturesOf(document).empty());
    EXPECT_EQ(document.toPlainText(), QStringLiteral("[Bild][Bild]"));
}

TEST(CommentDocumentTest, FillingAgainReplacesTheTextAndThePictures) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("bild.png"));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(path));

    QTextDocument document;
    fillCommentDocument(document, QStringLiteral("<b>alt</b><img src=\"%1\">").arg(path));
    fillCommentDocument(document, QStringLiteral("neu"));
    EXPECT_EQ(runsOf(document), Runs{run(u"neu")});
    // After the second fill the test expects nothing under the first fill's picture name, so
    // resources do not pile up across fills.
    EXPECT_TRUE(
        document
            .resource(QTextDocument::ImageResource, QUrl(QStringLiteral("zelluvo-comment-image:1")))
            .isNull());
}

// Outside input of any shape ends in reasonable time and a sensible document; none of these
// measures time, they only have to finish.
TEST(CommentDocumentTest, CopesWithLongAndDeeplyNestedComments) {
    const QString words = QStringLiteral("<b><i>Wort ").repeated(20000);
    // 20000 unclosed <b><i> pairs still make one bold italic run; the last trailing space is
    // dropped, hence trimmed().
    const auto wordRuns = render(words);
    ASSERT_EQ(wordRuns.size(), 1u);
    EXPECT_EQ(wordRuns[0].style, Bold | Italic);
    EXPECT_EQ(wordRuns[0].text, QStringLiteral("Wort ").repeated(20000).trimmed());

    const QString nested = QStringLiteral("<u><a href=x>").repeated(25000) + QStringLiteral("x") +
                           QStringLiteral("</a></u>").repeated(25001) + QStringLiteral("y");
    // There is one more closing pair than opening ones; the extra closers change nothing, so "y"
    // is plain.
    EXPECT_EQ(render(nested), (Runs{run(u"x", Underline, u"x"), run(u"y")}));

    const QString neverClosed = QStringLiteral("<a<b<i").repeated(35000);
    // Nothing here completes a tag, so every character comes back as plain text.
    EXPECT_EQ(render(neverClosed), Runs{plain(neverClosed)});

    // One tag up to the "<b>", as a browser reads it, whether the last quote closes or not.
    const QString quotes =
        QStringLiteral("<a title=\"").repeated(20000) + QStringLiteral("<b>fett</b>");
    EXPECT_EQ(render(quotes), Runs{run(u"fett")});
    const QString openQuote =
        QStringLiteral("<a title=\"").repeated(20001) + QStringLiteral("<b>fett</b>");
    // 20000 copies close their quotes evenly and 20001 leave one open; both give plain "fett", so
    // the "<b>" never takes effect.
    EXPECT_EQ(render(openQuote), Runs{run(u"fett")});

    const QString references = QStringLiteral("&&#&#x&amp").repeated(20000);
    // Incomplete references are kept literally, including "&amp" without its semicolon.
    EXPECT_EQ(render(references), Runs{plain(references)});
}

}  // namespace
