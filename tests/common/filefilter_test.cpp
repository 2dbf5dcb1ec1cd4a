#include "qtprompts.h"

#include <gtest/gtest.h>

namespace {

struct FilterCase {
    const char* name;
    const char* program;
    const char* qt;
};

void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

class FileFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FileFilterTest, BecomesQtNotation) {
    EXPECT_EQ(toQtFileFilter(QString::fromUtf8(GetParam().program)),
              QString::fromUtf8(GetParam().qt));
}

INSTANTIATE_TEST_SUITE_P(
    Filters, FileFilterTest,
    ::testing::Values(
        FilterCase{"Empty", "", ""},
        FilterCase{"DescriptionNamesPatterns", "Alle Dateien (*.*)|*.*", "Alle Dateien (*.*)"},
        FilterCase{"PlainDescription", "Datenbank|*.mdb", "Datenbank (*.mdb)"},
        FilterCase{"TwoFiltersAndPatternList", "JPEG-Bilder|*.jpg;*.jpeg|Alle Dateien (*.*)|*.*",
                   "JPEG-Bilder (*.jpg *.jpeg);;Alle Dateien (*.*)"},
        // Qt must still get the whole list, from the last parentheses.
        FilterCase{"DescriptionNamesFewerPatterns", "Bilder (*.jpg)|*.jpg; *.jpeg",
                   "Bilder (*.jpg) (*.jpg *.jpeg)"},
        FilterCase{"DescriptionWithoutPatterns", "Excel-Datei|*.xls|Rest ohne Muster",
                   "Excel-Datei (*.xls)"}));

}  // namespace
