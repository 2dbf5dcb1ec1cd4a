/*
 * Checks how version texts are read as decimal numbers and how an installed version is compared
 * with the carried one. Texts without a point-separated number, such as "2,25" or "abc", read as
 * 0, and surrounding blanks are ignored.
 */
#include "versionnumber.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionNumberTest, ReadsDecimalTextsWithAPoint) {
    const struct {
        const char* text;
        double number;
    } cases[] = {{"2.25", 2.25}, {"2.3", 2.3},  {" 1.6 ", 1.6}, {"", 0.0},
                 {"0.00", 0.0},  {"2,25", 0.0}, {"abc", 0.0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(versionNumber(QString::fromLatin1(c.text)), c.number) << c.text;
    }
}

// Versions are compared as numbers, not by dotted parts: "2.3" is 2.30 and so newer than "2.25".
// Two empty texts both read as 0 and count as up to date.
TEST(VersionNumberTest, AnInstalledVersionAsNewOrNewerNeedsNoUpdate) {
    const struct {
        const char* installed;
        const char* carried;
        bool upToDate;
    } cases[] = {{"2.25", "2.25", true},  {"2.24", "2.25", false}, {"2.3", "2.25", true},
                 {"0.00", "2.25", false}, {"", "2.25", false},     {"", "", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(isUpToDate(QString::fromLatin1(c.installed), QString::fromLatin1(c.carried)),
                  c.upToDate)
            << c.installed << " / " << c.carried;
    }
}

}  // namespace
