#include "viewsetuplists.h"
#include "fieldcaptions.h"
#include "testoutput.h"

#include <gtest/gtest.h>

namespace {

QStringList captionsOf(const std::vector<ListColumn>& entries) {
    QStringList captions;
    for (const ListColumn& entry : entries) {
        captions.append(entry.caption);
    }
    return captions;
}

TEST(ViewSetupLists, OfferEveryFieldNotShownInTheirOrder) {
    const ColumnLayout current{QStringLiteral("keine"),
                               {{QStringLiteral("Nummer"), 60}, {QStringLiteral("Titel"), 250}}};
    const ViewSetupLists lists = viewSetupLists(current);
    EXPECT_EQ(captionsOf(lists.shown), (QStringList{"Nummer", "Titel"}));
    EXPECT_EQ(lists.shown, current.columns);
    ASSERT_EQ(lists.available.size(), 27U);
    EXPECT_EQ(lists.available.front(), (ListColumn{QStringLiteral("Darsteller"), 0}));
    EXPECT_EQ(lists.available.back(), (ListColumn{QStringLiteral("Verleihkommentar"), 0}));
    QStringList expected = listColumnCaptions();
    expected.removeAll(QStringLiteral("Titel"));
    expected.removeAll(QStringLiteral("Nummer"));
    EXPECT_EQ(captionsOf(lists.available), expected);
}

TEST(ViewSetupLists, TitleAndNumberStayShown) {
    EXPECT_FALSE(mayLeaveShown(QStringLiteral("Titel")));
    EXPECT_FALSE(mayLeaveShown(QStringLiteral("Nummer")));
    EXPECT_TRUE(mayLeaveShown(QStringLiteral("Regie")));
    EXPECT_TRUE(mayLeaveShown(QStringLiteral("titel")));
}

TEST(ViewSetupLists, ChangedMeansOtherCaptionsOrOrder) {
    const QStringList snapshot{"Titel", "Regie"};
    const std::vector<ListColumn> same{{QStringLiteral("Titel"), 10},
                                       {QStringLiteral("Regie"), 99}};
    const std::vector<ListColumn> swapped{{QStringLiteral("Regie"), 10},
                                          {QStringLiteral("Titel"), 9}};
    const std::vector<ListColumn> longer{
        {QStringLiteral("Titel"), 10}, {QStringLiteral("Regie"), 99}, {QStringLiteral("FSK"), 0}};
    EXPECT_TRUE(isLayoutUnchanged(snapshot, same));
    EXPECT_FALSE(isLayoutUnchanged(snapshot, swapped));
    EXPECT_FALSE(isLayoutUnchanged(snapshot, longer));
    EXPECT_FALSE(isLayoutUnchanged(snapshot, {same.front()}));
}

TEST(ViewSetupLists, NewColumnsGetTheDefaultWidth) {
    const ColumnLayout applied =
        appliedLayout({{QStringLiteral("Titel"), 250}, {QStringLiteral("FSK"), 0}});
    EXPECT_EQ(applied.keyCaption, QStringLiteral("keines"));
    EXPECT_EQ(applied.columns, (std::vector<ListColumn>{{QStringLiteral("Titel"), 250},
                                                        {QStringLiteral("FSK"), 150}}));
}

}  // namespace
