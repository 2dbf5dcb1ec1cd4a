/*
 * Drives a WishListWindow through the fixture the way a user would: rows are stored first, the
 * window is opened, fields are typed into, rows are selected and the save, remove and buy controls
 * are clicked. No selected row means add mode, one row means edit mode with that entry's values in
 * the fields, and several rows disable and clear the fields. Removing asks through the scripted
 * prompts, which must be given their answer before the click. Header clicks sort the list again
 * while keeping the selection and what was typed.
 */
#include "rowcolours.h"
#include "wishlistwindowfixture.h"

#include <QHeaderView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

TEST_F(WishListWindowTest, ListShowsItsColumnsInReleaseOrder) {
    // Alien carries number 2 but the earlier release, so it is listed first.
    store(1, "Brazil", "2024-06-01", 12.99, "http://shop/b", "http://info/b");
    store(2, "Alien", "2023-01-15", 5);
    WishListWindow& shown = open();
    EXPECT_EQ(shown.windowTitle(), QStringLiteral("DVD Wunschliste"));
    QTableWidget& list = shown.list();
    // Width 0 marks the hidden columns; they must also be fixed in size so the user cannot drag
    // them open.
    const std::vector<std::pair<QString, int>> columns{
        {QStringLiteral("nummer"), 0},   {QStringLiteral("Titel"), 180},
        {QStringLiteral("Release"), 70}, {QStringLiteral("Preis"), 60},
        {QStringLiteral("Kauflink"), 0}, {QStringLiteral("Link"), 0}};
    ASSERT_EQ(list.columnCount(), static_cast<int>(columns.size()));
    for (int column = 0; column < list.columnCount(); ++column) {
        EXPECT_EQ(list.horizontalHeaderItem(column)->text(), columns[column].first);
        EXPECT_EQ(list.horizontalHeader()->sectionSize(column), columns[column].second) << column;
        if (columns[column].second == 0) {
            EXPECT_EQ(list.horizontalHeader()->sectionResizeMode(column), QHeaderView::Fixed);
        }
    }
    // Hidden cells still hold their text, and a price of 5 is listed as "5.00 €".
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("2|Alien|2023-01-15|5.00 €||"),
                                   QStringLiteral("1|Brazil|2024-06-01|12.99 €|http://shop/b|"
                                                  "http://info/b")}));
    EXPECT_TRUE(list.item(0, 2)->textAlignment() & Qt::AlignHCenter);
    EXPECT_TRUE(list.item(0, 3)->textAlignment() & Qt::AlignRight);
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::ExtendedSelection);
    // Row colours alternate from row 0, which takes the even colour.
    EXPECT_EQ(list.item(0, 1)->background().color().rgb(), kEvenRowColour);
    EXPECT_EQ(list.item(1, 1)->background().color().rgb(), kOddRowColour);
    EXPECT_EQ(mode().text(), kAddMode);
    EXPECT_EQ(mode().palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(mode().font().bold());
    EXPECT_EQ(mode().toolTip(),
              QStringLiteral("Wählen Sie einen Eintrag aus der Liste, um diesen zu editieren. "
                             "Wenn kein Eintrag markiert ist, befinden Sie sich im "
                             "Hinzufügen-Modus."));
    // With nothing selected there is no shop link to buy from, so the buy picture stays hidden.
    EXPECT_FALSE(buyPicture().isVisible());
    EXPECT_TRUE(link("browseLink").isEnabled());
}

TEST_F(WishListWindowTest, SavingInAddModeNumbersAfterTheLastEntryAndStaysInAddMode) {
    store(7, "Alien", "2023-01-15", 5);
    open();
    type("titel", "Brazil");
    type("releasedatum", "2024-06-01");
    type("preis", "12.99");
    type("url", "http://info/b");
    // Two clicks give two entries: in add mode the fields keep their text after saving, and each
    // save numbers after the highest stored entry, first 8, then 9.
    link("saveLink").click();
    link("saveLink").click();
    // mid(1) skips Alien, which comes first by its 2023 release.
    EXPECT_EQ(rows().mid(1),
              (QStringList{QStringLiteral("8|Brazil|2024-06-01|12.99 €||http://info/b"),
                           QStringLiteral("9|Brazil|2024-06-01|12.99 €||http://info/b")}));
    EXPECT_EQ(stored().back(),
              (WishListEntry{9,
                             {QStringLiteral("Brazil"), QStringLiteral("2024-06-01"), 12.99,
                              QString(), QStringLiteral("http://info/b")}}));
    EXPECT_EQ(mode().text(), kAddMode);
    EXPECT_EQ(field("titel").text(), QStringLiteral("Brazil"));
    // Colours are set again after each save, so the third row, index 2, is even.
    EXPECT_EQ(window->list().item(2, 1)->background().color().rgb(), kEvenRowColour);
}

TEST_F(WishListWindowTest, FirstEntryOfAnEmptyListGetsNumberOne) {
    open();
    type("titel", "Alien");
    link("saveLink").click();
    EXPECT_EQ(rows(), QStringList{QStringLiteral("1|Alien||0.00 €||")});
}

TEST_F(WishListWindowTest, RemovedNumbersAreNotGivenAgain) {
    for (int nummer = 1; nummer <= 4; ++nummer) {
        // Releases 2021 to 2024 keep the rows in number order, so rows 1 and 2 are entries 2 and
        // 3.
        store(nummer, "Film", QString::number(2020 + nummer).toUtf8().constData(), 1);
    }
    open();
    select({1, 2});
    // The answer is queued before the click because the question is asked during it.
    prompts.answer(Answer::Ok);
    link("removeLink").click();
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("Die gewählten Einträge werden aus der Liste entfernt."));
    EXPECT_EQ(prompts.messages().back().buttons, Buttons::OkAbort);
    type("titel", "Neu");
    link("saveLink").click();
    std::vector<int> numbers;
    for (const WishListEntry& entry : stored()) {
        numbers.push_back(entry.nummer);
    }
    EXPECT_EQ(numbers, (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(rows().size(), 3);
    EXPECT_TRUE(rows().back().startsWith(QStringLiteral("5|Neu|")));
}

TEST_F(WishListWindowTest, AbortKeepsTheEntries) {
    store(1, "Alien", "2023", 5);
    open();
    select({0});
    prompts.answer(Answer::Abort);
    link("removeLink").click();
    EXPECT_EQ(stored().size(), 1u);
    EXPECT_EQ(rows().size(), 1);
    // Aborting leaves the selection alone, so the window stays in edit mode.
    EXPECT_EQ(mode().text(), kEditMode);
}

TEST_F(WishListWindowTest, EditingKeepsTheNumberAndTheTitle) {
    store(3, "Alien", "2023-01-15", 5, "http://shop/a", "http://info/a");
    store(4, "Brazil", "2024-06-01", 9);
    open();
    select({0});
    EXPECT_EQ(mode().text(), kEditMode);
    // In edit mode the title field is disabled, so saving keeps the stored title.
    EXPECT_FALSE(field("titel").isEnabled());
    // The field shows the listed "5.00 €" cut before the euro sign, with the space kept.
    EXPECT_EQ(field("preis").text(), QStringLiteral("5.00 "));
    type("releasedatum", "2023-02-01");
    type("url", "http://info/neu");
    link("saveLink").click();
    EXPECT_EQ(
        stored().front(),
        (WishListEntry{3,
                       {QStringLiteral("Alien"), QStringLiteral("2023-02-01"), 5,
                        QStringLiteral("http://shop/a"), QStringLiteral("http://info/neu")}}));
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("3|Alien|2023-02-01|5.00 €|http://shop/a|"
                                                  "http://info/neu"),
                                   QStringLiteral("4|Brazil|2024-06-01|9.00 €||")}));
    // After saving, the field holds its own text trimmed, not the stored price formatted again.
    EXPECT_EQ(field("preis").text(), QStringLiteral("5.00"));
}

struct TypedPrice {
    const char* typed;
    double stored;
    const char* listed;
    const char* fieldAfter;
};

class WishListPriceFieldTest : public WishListWindowTest,
                               public testing::WithParamInterface<TypedPrice> {};

// The field keeps what was typed, only trimmed, even when it parses to 0: "12,99" is stored as 0
// and listed as "0.00 €", yet stays "12,99" in the field.
TEST_P(WishListPriceFieldTest, PriceIsTrimmedStoredAndListed) {
    open();
    type("titel", "Alien");
    type("preis", GetParam().typed);
    link("saveLink").click();
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_DOUBLE_EQ(stored().front().values.preis, GetParam().stored);
    EXPECT_EQ(window->list().item(0, 3)->text(), QString::fromUtf8(GetParam().listed));
    EXPECT_EQ(field("preis").text(), QString::fromUtf8(GetParam().fieldAfter));
}

INSTANTIATE_TEST_SUITE_P(Prices, WishListPriceFieldTest,
                         testing::Values(TypedPrice{"12,99", 0, "0.00 €", "12,99"},
                                         TypedPrice{" 9.5 ", 9.5, "9.50 €", "9.5"},
                                         TypedPrice{"", 0, "0.00 €", ""}));

TEST_F(WishListWindowTest, SelectionSetsTheModeAndTheFields) {
    store(1, "Alien", "2023-01-15", 12.99, "http://shop/a", "http://info/a");
    store(2, "Brazil", "2024-06-01", 9);
    open();
    // Typed text is overwritten once an entry is selected.
    type("titel", "getippt");

    select({0});
    EXPECT_EQ(field("titel").text(), QStringLiteral("Alien"));
    EXPECT_EQ(field("releasedatum").text(), QStringLiteral("2023-01-15"));
    EXPECT_EQ(field("url").text(), QStringLiteral("http://info/a"));
    EXPECT_EQ(field("amazonlink").text(), QStringLiteral("http://shop/a"));
    EXPECT_EQ(field("preis").text(), QStringLiteral("12.99 "));
    EXPECT_TRUE(buyPicture().isVisible());
    // The shop link sits in a hidden field, and the picture is shown because the selected entry
    // has such a link.
    EXPECT_FALSE(field("amazonlink").isVisible());

    select({1});
    EXPECT_FALSE(buyPicture().isVisible());
    EXPECT_EQ(field("amazonlink").text(), QString());

    // With two rows selected no single entry is edited, so every field is disabled and cleared.
    select({0, 1});
    for (const char* name : {"titel", "releasedatum", "url", "preis"}) {
        EXPECT_FALSE(field(name).isEnabled()) << name;
        EXPECT_EQ(field(name).text(), QString()) << name;
    }
    // Saving does nothing while several entries are selected.
    link("saveLink").click();
    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_EQ(stored().size(), 2u);

    // Clearing the selection returns to add mode and makes the fields editable again.
    select({});
    EXPECT_EQ(mode().text(), kAddMode);
    EXPECT_TRUE(field("titel").isEnabled());
    EXPECT_TRUE(field("preis").isEnabled());
    EXPECT_FALSE(buyPicture().isVisible());
}

TEST_F(WishListWindowTest, DeselectedShopLinkIsNotSavedWithATypedFilm) {
    store(1, "Alien", "2023-01-15", 12.99, "http://shop/a", "http://info/a");
    open();
    select({0});
    // Deselecting clears the hidden shop link, so a film typed afterwards is saved without Alien's
    // link, as number 2.
    select({});
    type("titel", "Brazil");
    link("saveLink").click();
    EXPECT_EQ(stored().back().values.kauflink, QString());
    EXPECT_EQ(stored().back().nummer, 2);
}

// Saving without a title shows an information message, stores nothing and puts the focus on the
// title field.
TEST_F(WishListWindowTest, EmptyTitleIsAskedFor) {
    open();
    type("preis", "3");
    prompts.answer(Answer::Ok);
    link("saveLink").click();
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("Bitte geben Sie den Titel des einzutragenden Films ein."));
    EXPECT_EQ(prompts.messages().back().kind, MessageKind::Information);
    EXPECT_TRUE(stored().empty());
    EXPECT_EQ(window->focusWidget(), &field("titel"));
}

TEST_F(WishListWindowTest, BuyPictureOpensTheShopLinkAndGoesWithTheRemovedEntry) {
    store(1, "Alien", "2023-01-15", 12.99, "http://shop/a?x=1&y=2", "http://info/a");
    store(2, "Brazil", "2024-06-01", 9);
    open();
    select({0});
    ASSERT_TRUE(buyPicture().isVisible());
    QTest::mouseClick(&buyPicture(), Qt::LeftButton);
    // The shop link opens exactly as stored, query string included.
    EXPECT_EQ(online.browser().opened, QList<QUrl>{QUrl(QStringLiteral("http://shop/a?x=1&y=2"))});

    prompts.answer(Answer::Ok);
    // Removing the edited entry returns the window to add mode with every field empty and the
    // picture hidden. The remaining Brazil row moves up to row 0 and takes the even colour.
    link("removeLink").click();
    EXPECT_FALSE(buyPicture().isVisible());
    EXPECT_EQ(mode().text(), kAddMode);
    EXPECT_TRUE(field("titel").isEnabled());
    for (const char* name : {"titel", "releasedatum", "url", "preis", "amazonlink"}) {
        EXPECT_EQ(field(name).text(), QString()) << name;
    }
    EXPECT_EQ(rows(), QStringList{QStringLiteral("2|Brazil|2024-06-01|9.00 €||")});
    EXPECT_EQ(window->list().item(0, 1)->background().color().rgb(), kEvenRowColour);
    EXPECT_EQ(stored().size(), 1u);
}

// The header column clicked, and the titles expected from top to bottom afterwards.
struct SortCase {
    int column;
    QStringList titles;
};

class WishListSortTest : public WishListWindowTest, public testing::WithParamInterface<SortCase> {};

TEST_P(WishListSortTest, HeaderClickSortsAndKeepsTheFields) {
    store(1, "Casablanca", "2022-01-01", 20);
    store(2, "alien", "2025-01-01", 5);
    store(3, "Brazil", "2021-01-01", 12.5);
    open();
    // The list starts in release order, so row 0 is Brazil, released 2021.
    select({0});
    // The typed release is not saved yet, so sorting by release still uses Brazil's stored 2021.
    type("releasedatum", "geändert");
    // Emitting the header's signal directly also reaches column 5, which is hidden.
    window->list().horizontalHeader()->sectionClicked(GetParam().column);
    QStringList titles;
    for (int row = 0; row < window->list().rowCount(); ++row) {
        titles << window->list().item(row, 1)->text();
    }
    EXPECT_EQ(titles, GetParam().titles);
    EXPECT_EQ(mode().text(), kEditMode);
    EXPECT_EQ(field("releasedatum").text(), QStringLiteral("geändert"));
    EXPECT_EQ(window->list().item(0, 1)->background().color().rgb(), kEvenRowColour);

    // The edited entry is still the chosen one, wherever it stands now, and saving changes it.
    const QList<QTableWidgetItem*> chosen = window->list().selectedItems();
    ASSERT_FALSE(chosen.isEmpty());
    EXPECT_EQ(chosen.front()->row(), GetParam().titles.indexOf(u"Brazil"_s));
    link("saveLink").click();
    EXPECT_EQ(stored().back().values.releasedatum, QStringLiteral("geändert"));
    // stored() reads in number order: Brazil, number 3, is last and took the change, while
    // Casablanca, number 1, kept its release.
    EXPECT_EQ(stored().front().values.releasedatum, QStringLiteral("2022-01-01"));
    EXPECT_EQ(window->list().item(chosen.front()->row(), 2)->text(), QStringLiteral("geändert"));
    EXPECT_TRUE(prompts.messages().empty());
}

// Titel sorts alien before Brazil regardless of case, Release gives 2021, 2022, 2025 and Preis
// gives 5, 12.5, 20; column 5 leaves the release order unchanged.
INSTANTIATE_TEST_SUITE_P(
    Headers, WishListSortTest,
    testing::Values(SortCase{1, {"alien", "Brazil", "Casablanca"}},
                    SortCase{2, {"Brazil", "Casablanca", "alien"}},
                    SortCase{3, {"alien", "Brazil", "Casablanca"}},
                    // Hidden columns cannot be clicked; their captions do not sort either.
                    SortCase{5, {"Brazil", "Casablanca", "alien"}}));

TEST_F(WishListWindowTest, HeaderClickKeepsSeveralChosenEntriesChosen) {
    store(1, "Casablanca", "2022-01-01", 20);
    store(2, "alien", "2025-01-01", 5);
    store(3, "Brazil", "2021-01-01", 12.5);
    open();
    // Rows 0 and 2 are Brazil and alien in release order; sorting by title moves them to rows 0
    // and 1.
    select({0, 2});
    window->list().horizontalHeader()->sectionClicked(1);
    QStringList chosen;
    for (const int row : {0, 1, 2}) {
        if (window->list().item(row, 1)->isSelected()) {
            chosen << window->list().item(row, 1)->text();
        }
    }
    EXPECT_EQ(chosen, (QStringList{u"alien"_s, u"Brazil"_s}));
    // The keyboard goes on from the first of them.
    EXPECT_EQ(window->list().currentRow(), 0);
    // Several entries stay chosen, so the fields stay disabled.
    EXPECT_FALSE(field("titel").isEnabled());
    EXPECT_FALSE(field("preis").isEnabled());
}

TEST_F(WishListWindowTest, AnEditedEntryRemovedMeanwhileLeavesEditModeAndSaysSo) {
    store(1, "Casablanca", "2022-01-01", 20);
    store(2, "Brazil", "2021-01-01", 12.5);
    open();
    select({0});
    type("releasedatum", "geändert");
    // The edited entry, Brazil with number 2, is deleted behind the window's back, and the next
    // header click finds it gone.
    database.execSQL(u"DELETE FROM wunschliste WHERE nummer = 2"_s);
    prompts.answer(Answer::Ok);
    window->list().horizontalHeader()->sectionClicked(1);

    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages().front().kind, MessageKind::Information);
    EXPECT_EQ(prompts.lastText(),
              u"Der bearbeitete Eintrag steht nicht mehr in der Liste. Ihre Angaben bleiben "
              u"stehen; \"Speichern\" fügt sie als neuen Eintrag hinzu."_s);
    EXPECT_EQ(mode().text(), kAddMode);
    EXPECT_TRUE(field("titel").isEnabled());
    // Typed values stay in the fields, title included.
    EXPECT_EQ(field("titel").text(), u"Brazil"_s);
    link("saveLink").click();
    ASSERT_EQ(stored().size(), 2U);
    // Saving adds a new entry; with only number 1 left, it gets 1 + 1 = 2 again.
    EXPECT_EQ(stored().back().nummer, 2);
    EXPECT_EQ(stored().back().values.releasedatum, u"geändert"_s);
}

}  // namespace
