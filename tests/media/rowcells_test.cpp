/*
 * Checks RowCells, a row of text cells that the comments on kRows describe as held either in
 * Latin-1 or in UTF-16. Tests build rows from a span of QStrings or an initializer list and read
 * them back through toList, value, visit and equality. set() replaces one cell, and equality must
 * not depend on which form a row is held in, even after a replacement changes that form. Copies
 * and moves must leave the original unchanged.
 */
#include "rowcells.h"

#include <gtest/gtest.h>

// gtest finds this by argument lookup, so a failed comparison prints the row as its cells joined
// by bars in brackets, for example [Heat|Mann].
void PrintTo(const RowCells& cells, std::ostream* out) {
    *out << '[' << cells.toList().join(QStringLiteral("|")).toStdString() << ']';
}

namespace {

// Rows held in Latin-1, in UTF-16, with empty cells and with texts of odd and even lengths;
// long texts whose one character beyond Latin-1 comes early, late or last.
const std::vector<QStringList> kRows{
    {QStringLiteral("Eine Zeile über sechzehn Zeichen, ganz in Latin-1: ÄÖÜäöüßÿ")},
    {QStringLiteral("Acht Zei Кино und dann noch ein gutes Stück mehr")},
    {QStringLiteral("Sechzehn Zeichen€")},
    {QStringLiteral("Sechzehn Zeichen"), QStringLiteral("und zweiunddreißig Zeichen dazu.Ω")},
    {QStringLiteral("Alien"), QStringLiteral("Scott"), QStringLiteral("117 min.")},
    {QString(), QStringLiteral("Ärger im Paradies"), QString()},
    {QStringLiteral("Straße"), QStringLiteral("9.99 €")},
    {QStringLiteral("東京物語"), QStringLiteral("Ozu"), QString(), QStringLiteral("x")},
    {QStringLiteral("ÿ")},
    {QString()},
};

// Replacements longer, shorter and empty, and ones that do and do not fit Latin-1.
const QStringList kReplacements{
    QString(),
    QStringLiteral("Ja"),
    QStringLiteral("Nein, eine viel längere Bemerkung als zuvor"),
    QStringLiteral("Zoë"),
    QStringLiteral("Кино"),
    QStringLiteral("🎬 Film"),
};

TEST(RowCells, KeepsEachCellAsGiven) {
    for (const QStringList& texts : kRows) {
        const RowCells cells(std::span<const QString>(texts.begin(), texts.end()));
        ASSERT_EQ(cells.size(), texts.size()) << texts.join(u'|').toStdString();
        EXPECT_EQ(cells.toList(), texts);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(cells.value(i), texts[i]);
            // visit hands the cell to the lambda in whatever form it is held. The generic
            // parameter lets one lambda serve both forms, and either way the view's length must
            // equal the QString's length.
            EXPECT_EQ(cells.visit(i, [](auto text) { return text.size(); }), texts[i].size());
        }
        // value() with an index outside 0..size()-1, here size() and -1, gives a null QString
        // rather than failing.
        EXPECT_EQ(cells.value(texts.size()), QString());
        EXPECT_EQ(cells.value(-1), QString());
    }
}

TEST(RowCells, AnEmptyRowHasNoCells) {
    const RowCells none;
    EXPECT_EQ(none.size(), 0);
    EXPECT_TRUE(none.toList().isEmpty());
    EXPECT_EQ(none.value(0), QString());
    // A default row equals a row made from an empty span, but a row with one null cell has size 1
    // and so differs.
    EXPECT_EQ(none, RowCells(std::span<const QString>()));
    EXPECT_NE(none, RowCells{QString()});
}

// Each cell of each row is replaced by each replacement, starting from a fresh row every time. The
// ten rows hold 19 cells, so this makes 114 replacements, covering switches from Latin-1 to
// UTF-16, the reverse, and lengths that grow and shrink.
TEST(RowCells, ReplacesACellByATextOfAnyLength) {
    for (const QStringList& texts : kRows) {
        for (qsizetype i = 0; i < texts.size(); ++i) {
            for (const QString& replacement : kReplacements) {
                RowCells cells(std::span<const QString>(texts.begin(), texts.end()));
                cells.set(i, replacement);
                QStringList expected = texts;
                expected[i] = replacement;
                EXPECT_EQ(cells.toList(), expected);
                // Equal to the row made with that text in the first place, however it is held.
                EXPECT_EQ(cells,
                          RowCells(std::span<const QString>(expected.begin(), expected.end())));
            }
        }
    }
}

// "Кино" forces the wide form. Replacing it by "Kino" leaves only Latin-1 text, and the row must
// then equal one built from those texts directly.
TEST(RowCells, GoesBackToLatin1WhenTheLastWideTextIsReplaced) {
    RowCells cells{QStringLiteral("Кино"), QStringLiteral("Öde")};
    cells.set(0, QStringLiteral("Kino"));
    EXPECT_EQ(cells, (RowCells{QStringLiteral("Kino"), QStringLiteral("Öde")}));
}

// Cell boundaries count: "ab","c" and "a","bc" join to the same text but are different rows, and
// so are a row with and without a trailing null cell.
TEST(RowCells, TellsRowsApartByTextsAndCellBoundaries) {
    EXPECT_EQ((RowCells{QStringLiteral("abc")}), (RowCells{QStringLiteral("abc")}));
    EXPECT_NE((RowCells{QStringLiteral("abc")}), (RowCells{QStringLiteral("abd")}));
    EXPECT_NE((RowCells{QStringLiteral("ab"), QStringLiteral("c")}),
              (RowCells{QStringLiteral("a"), QStringLiteral("bc")}));
    EXPECT_NE((RowCells{QStringLiteral("a")}), (RowCells{QStringLiteral("a"), QString()}));
}

// Changing the copy's cell 1 must not reach the original. Copy-assignment and move-construction
// must each give a row equal to the original.
TEST(RowCells, ACopyIsIndependent) {
    const RowCells original{QStringLiteral("Heat"), QStringLiteral("Mann")};
    RowCells copy = original;
    copy.set(1, QStringLiteral("Michael Mann"));
    EXPECT_EQ(original.toList(), (QStringList{QStringLiteral("Heat"), QStringLiteral("Mann")}));
    copy = original;
    EXPECT_EQ(copy, original);
    RowCells moved = std::move(copy);
    EXPECT_EQ(moved, original);
}

// Case-insensitive contains and startsWith run on the held form of cell 0, covering Latin-1
// umlauts and Cyrillic. "Straße" does not match "strasse" because ß is not treated as "ss". A null
// cell contains nothing.
TEST(RowCells, SearchesTheHeldTextIgnoringCase) {
    const struct {
        RowCells cells;
        const char* text;
        bool contained;
        bool starts;
    } cases[] = {
        {{QStringLiteral("ÄRGER im Paradies")}, "ärger", true, true},
        {{QStringLiteral("ÄRGER im Paradies")}, "PARADIES", true, false},
        {{QStringLiteral("Кино ÄRGER")}, "кино ä", true, true},
        {{QStringLiteral("Кино ÄRGER")}, "ärger", true, false},
        {{QStringLiteral("Straße")}, "strasse", false, false},
        {{QString()}, "a", false, false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(
            c.cells.visit(0, [&](auto cell) { return cell.contains(text, Qt::CaseInsensitive); }),
            c.contained)
            << c.text;
        EXPECT_EQ(
            c.cells.visit(0, [&](auto cell) { return cell.startsWith(text, Qt::CaseInsensitive); }),
            c.starts)
            << c.text;
    }
}

}  // namespace
