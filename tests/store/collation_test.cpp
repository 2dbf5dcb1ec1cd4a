/*
 * Checks the German-order string comparison. Case is ignored, and letters with umlauts or accents
 * sort next to their base letters. Each case is checked in both directions, so the order stays
 * antisymmetric, and a second test feeds text that is not valid UTF-8.
 */
#include "germancollation.h"

#include <gtest/gtest.h>

namespace {

// Reduces any comparison result to -1, 0 or 1, since the tests check only the sign.
int sign(int value) {
    return (value > 0) - (value < 0);
}

struct Case {
    const char* left;
    const char* right;
    int expected;
};

}  // namespace

TEST(GermanCollation, ComparesCaseInsensitivelyInGermanOrder) {
    // "Ärger" sorts after "Arger" but before "Asche" and "Argus": the umlaut counts as its base
    // letter first and only breaks ties. The same holds for ß against ss.
    const Case cases[] = {
        {"abc", "ABC", 0},
        {"Ärger", "ärger", 0},
        {"Öl", "öL", 0},
        {"Ärger", "Arger", 1},
        {"Ärger", "Asche", -1},
        {"Ärger", "Argus", -1},
        {"Straße", "Strasse", 1},
        {"Straße", "Strassf", -1},
        {"Strasse", "Straße", -1},
        {"", "a", -1},
        {"a", "", 1},
        {"", "", 0},
        {"1", "a", -1},
        {" ", "1", -1},
        {"z", "é", 1},
        {"Ecke", "Éclair", -1},
        {"zebra", "Zoo", -1},
        {"Müller", "Mueller", 1},
        {"Œuvre", "oeuvre", 1},
        {"Ωmega", "zulu", 1},
        {"abc", "abcd", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sign(compareGerman(c.left, c.right)), c.expected) << c.left << " / " << c.right;
        EXPECT_EQ(sign(compareGerman(c.right, c.left)), -c.expected) << c.right << " / " << c.left;
    }
}

TEST(GermanCollation, MalformedUtf8DoesNotBreakTheOrder) {
    // A one-byte string that is not valid UTF-8 must still compare unequal to "a", consistently in
    // both orders, and equal to itself.
    const std::string broken("\xC3", 1);
    EXPECT_NE(compareGerman(broken, "a"), 0);
    EXPECT_EQ(sign(compareGerman(broken, "a")), -sign(compareGerman("a", broken)));
    EXPECT_EQ(compareGerman(broken, broken), 0);
}
