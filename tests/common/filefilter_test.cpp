/*
 * Checks how program file filters of the form "description|patterns|description|patterns" become
 * Qt filter notation. toQtFileFilter is tested directly, and a real QFileDialog opened through
 * QtPrompts::openFile shows the resulting entries in its type box. Each case is a named row; the
 * PrintTo overloads and the naming lambdas make gtest report that name.
 */
#include "qtprompts.h"
#include "whenmodalopens.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>

namespace {

// program is the filter in program notation, qt the string Qt must receive.
struct FilterCase {
    const char* name;
    const char* program;
    const char* qt;
};

void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

class FileFilterTest : public ::testing::TestWithParam<FilterCase> {};

// Pairs become "description (patterns)" joined by ";;", with ";" between patterns turned into
// spaces: "JPEG-Bilder|*.jpg;*.jpeg" gives "JPEG-Bilder (*.jpg *.jpeg)". A trailing description
// without patterns is dropped, and an empty description is replaced by its patterns.
TEST_P(FileFilterTest, BecomesQtNotation) {
    EXPECT_EQ(toQtFileFilter(QString::fromUtf8(GetParam().program)),
              QString::fromUtf8(GetParam().qt));
}

// Qt filters by the last parentheses; the dialogs show what comes before them.
INSTANTIATE_TEST_SUITE_P(
    Filters, FileFilterTest,
    ::testing::Values(FilterCase{"Empty", "", ""},
                      FilterCase{"DescriptionNamesPatterns", "Alle Dateien (*.*)|*.*",
                                 "Alle Dateien (*.*) (*.*)"},
                      FilterCase{"PlainDescription", "Datenbank|*.mdb", "Datenbank (*.mdb)"},
                      FilterCase{"TwoFiltersAndPatternList",
                                 "JPEG-Bilder|*.jpg;*.jpeg|Alle Dateien (*.*)|*.*",
                                 "JPEG-Bilder (*.jpg *.jpeg);;Alle Dateien (*.*) (*.*)"},
                      // Qt must still get the whole list, from the last parentheses.
                      FilterCase{"DescriptionNamesFewerPatterns", "Bilder (*.jpg)|*.jpg; *.jpeg",
                                 "Bilder (*.jpg) (*.jpg *.jpeg)"},
                      FilterCase{"DescriptionWithoutPatterns", "Excel-Datei|*.xls|Rest ohne Muster",
                                 "Excel-Datei (*.xls)"},
                      FilterCase{"NoDescription", "|*.mdb", "*.mdb (*.mdb)"}),
    [](const ::testing::TestParamInfo<FilterCase>& tested) {
        // gtest needs the case names as test name parts, so they contain only letters.
        return std::string(tested.param.name);
    });

// shown is the list of entries the dialog's type box must offer, in order.
struct ShownCase {
    const char* name;
    const char* program;
    QStringList shown;
};

void PrintTo(const ShownCase& c, std::ostream* os) {
    *os << c.name;
}

class ShownFilterTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownFilterTest, FileDialogShowsEachDescriptionOnce) {
    QtPrompts prompts;
    QStringList shown;
    // Registered before openFile, which blocks until the dialog closes; the handler collects the
    // type box entries and then rejects so the call returns.
    whenModalOpens<QFileDialog>([&shown](QFileDialog& dialog) {
        // fileTypeCombo is the type box of Qt's own dialog; if it is not found the list stays
        // empty and the comparison below fails.
        const auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        for (int i = 0; types != nullptr && i < types->count(); ++i) {
            shown << types->itemText(i);
        }
        dialog.reject();
    });

    const std::optional<QString> chosen = prompts.openFile(
        {QStringLiteral("Cover laden"), QString::fromUtf8(GetParam().program), QString(), {}});

    // The dialog was rejected, so no file is returned.
    EXPECT_FALSE(chosen.has_value());
    // A description that already names its patterns appears once, with no second parenthesised
    // list after it.
    EXPECT_EQ(shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, ShownFilterTest,
    ::testing::Values(ShownCase{"DescriptionsNamingTheirPatterns",
                                "Jpeg-Dateien (*.jpg, *.jpeg)|*.jpg;*.jpeg|Alle Dateien (*.*)|*.*",
                                {QStringLiteral("Jpeg-Dateien (*.jpg, *.jpeg)"),
                                 QStringLiteral("Alle Dateien (*.*)")}},
                      ShownCase{
                          "PlainDescription", "Datenbank|*.mdb", {QStringLiteral("Datenbank")}},
                      ShownCase{"NoDescription", "|*.mdb", {QStringLiteral("*.mdb")}}),
    [](const ::testing::TestParamInfo<ShownCase>& tested) {
        return std::string(tested.param.name);
    });

}  // namespace
