/*
 * Checks readUpdateAnswer, which turns the body of an update check into an UpdateAnswer. Each
 * AnswerCase pairs a body with the expected availability, message text and stop mark; the
 * parameterised test always expects answered to be true and compares the whole struct. The cases
 * show that only the exact Windows-1252 no-updates text, or a first AVAIL element holding exactly
 * 0, means no update. Any other body, even an error page or an empty one, counts as an update. A
 * false second argument gives a default answer whatever the body.
 */
#include "updatecheck.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <ostream>
#include <string>

namespace {

struct AnswerCase {
    const char* name;
    QByteArray answer;
    bool available;
    QString text;
    bool stopMark;
};

// Lets gtest show a failing case by its name instead of dumping its bytes.
void PrintTo(const AnswerCase& tested, std::ostream* out) {
    *out << tested.name;
}

class ReadUpdateAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ReadUpdateAnswerTest, TellsWhetherAnUpdateWaits) {
    const AnswerCase& c = GetParam();
    // Only answered is fixed for every case; the other fields come from the case.
    UpdateAnswer expected;
    expected.answered = true;
    expected.available = c.available;
    expected.text = c.text;
    expected.stopMark = c.stopMark;
    EXPECT_EQ(readUpdateAnswer(c.answer, true), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ReadUpdateAnswerTest,
    ::testing::Values(
        AnswerCase{"NoUpdatesText", "Keine Updates verf\xFCgbar", false, {}, false},
        // The text is compared as Windows-1252, so its UTF-8 bytes are another text.
        AnswerCase{"NoUpdatesTextInUtf8", "Keine Updates verf\xC3\xBCgbar", true, {}, false},
        AnswerCase{"NoUpdatesTextWithMore", "Keine Updates verf\xFCgbar\r\n", true, {}, false},
        AnswerCase{"AvailZero", "<AVAIL>0</AVAIL>", false, {}, false},
        AnswerCase{"AvailZeroDespiteStopMark",
                   "<STOPEXEC><AVAIL>0</AVAIL><TEXT>Version 9</TEXT>",
                   false,
                   {},
                   false},
        AnswerCase{"Update", "<AVAIL>1</AVAIL><TEXT>Version 2.30 ist verf\xFCgbar.</TEXT>", true,
                   QString::fromUtf8("Version 2.30 ist verfügbar."), false},
        AnswerCase{"CriticalUpdate",
                   "<AVAIL>1</AVAIL><TEXT>Version 2.30 ist verf\xFCgbar.</TEXT><STOPEXEC>", true,
                   QString::fromUtf8("Version 2.30 ist verfügbar."), true},
        AnswerCase{"StopMarkAnywhere", "x<STOPEXEC>y<AVAIL>1</AVAIL>", true, {}, true},
        AnswerCase{
            "ErrorPage", "<html><body>500 Internal Server Error</body></html>", true, {}, false},
        AnswerCase{"EmptyAnswer", "", true, {}, false},
        AnswerCase{"AvailNotClosedIsNoZero", "<AVAIL>0", true, {}, false},
        AnswerCase{"AvailWithSpaceIsNoZero", "<AVAIL> 0</AVAIL>", true, {}, false},
        AnswerCase{"FirstAvailCounts", "<AVAIL>1</AVAIL><AVAIL>0</AVAIL>", true, {}, false},
        AnswerCase{"TextNotClosedIsEmpty", "<AVAIL>1</AVAIL><TEXT>Neu", true, {}, false}),
    [](const ::testing::TestParamInfo<AnswerCase>& tested) {
        // Each case name becomes part of the test's name, so names must be unique and usable as
        // identifiers.
        return std::string(tested.param.name);
    });

// With false as the second argument, even a body announcing a critical update must give a
// default-constructed UpdateAnswer.
TEST(ReadUpdateAnswerTest, NoAnswerMeansNoUpdateWhateverTheBody) {
    EXPECT_EQ(readUpdateAnswer("<AVAIL>1</AVAIL><TEXT>Neu</TEXT><STOPEXEC>", false),
              UpdateAnswer{});
}

}  // namespace
