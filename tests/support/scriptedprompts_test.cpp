/*
 * Checks that ScriptedPrompts turns each unscripted or wrongly scripted prompt, and each unused
 * scripted answer, into exactly one non-fatal failure, and that a fully scripted run produces
 * none. Each case drives a fresh ScriptedPrompts inside a scope whose failures are intercepted
 * into a list, so they do not fail this test. The destructor runs at the end of that scope, and
 * that is where the failures are raised. The test then compares the list with the substring the
 * case expects.
 */
#include "scriptedprompts.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// name also becomes the test's name through caseName, so each name must be unique and usable as a
// gtest name.
struct PromptCase {
    const char* name;
    std::function<void(ScriptedPrompts&)> drive;
    // What the one failure of the test says; empty when the test passes.
    const char* failure;
};

// gtest finds this overload by lookup and prints the case name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const PromptCase& c, std::ostream* out) {
    *out << c.name;
}

// In the passing case, the folder answer std::nullopt is consumed as a cancel: chooseFolder
// returns nullopt and nothing is left over, so no failure is raised.
const PromptCase kCases[] = {
    {"ScriptedBoxesPass",
     [](ScriptedPrompts& prompts) {
         prompts.answer(Answer::Ok);
         prompts.answer(Answer::Yes);
         prompts.chooseFile(u"/tmp/a.jpg"_s);
         prompts.chooseFolderAnswer(std::nullopt);
         prompts.message(MessageKind::Information, u"Gespeichert."_s, Buttons::Ok);
         prompts.message(MessageKind::Confirmation, u"Trotzdem speichern?"_s, Buttons::YesNo);
         prompts.openFile({u"Cover wählen"_s, {}, {}, {}});
         prompts.chooseFolder(u"Ordner suchen"_s, {});
     },
     ""},
    {"UnscriptedOkBox",
     [](ScriptedPrompts& prompts) {
         EXPECT_EQ(prompts.message(MessageKind::Information, u"Bitte füllen Sie das Feld aus."_s,
                                   Buttons::Ok),
                   Answer::Ok);
     },
     "Bitte füllen Sie das Feld aus."},
    {"UnscriptedQuestionIsAnsweredNo",
     [](ScriptedPrompts& prompts) {
         EXPECT_EQ(prompts.message(MessageKind::Confirmation, u"Löschen?"_s, Buttons::YesNo),
                   Answer::No);
     },
     "Löschen?"},
    {"UnscriptedWarningIsAborted",
     [](ScriptedPrompts& prompts) {
         EXPECT_EQ(prompts.message(MessageKind::Warning, u"Schließen?"_s, Buttons::OkAbort),
                   Answer::Abort);
     },
     "Schließen?"},
    {"AnswerWithoutItsButton",
     [](ScriptedPrompts& prompts) {
         // Yes is popped even though the box has only OK, so no left-over failure follows. The
         // fallback Ok is returned, and the button failure is the only one.
         prompts.answer(Answer::Yes);
         EXPECT_EQ(prompts.message(MessageKind::Error, u"Fehler beim Lesen."_s, Buttons::Ok),
                   Answer::Ok);
     },
     "Fehler beim Lesen."},
    {"AnswerLeftOver", [](ScriptedPrompts& prompts) { prompts.answer(Answer::Ok); },
     "1 scripted message box answer(s) left"},
    {"FileChoiceLeftOver", [](ScriptedPrompts& prompts) { prompts.chooseFile(u"/tmp/a"_s); },
     "1 scripted file choice(s) left"},
    {"UnscriptedFileDialog",
     [](ScriptedPrompts& prompts) {
         EXPECT_FALSE(prompts.saveFile({u"Datenbank erstellen"_s, {}, {}, {}}));
     },
     "Datenbank erstellen"},
    {"UnscriptedFolderDialog",
     [](ScriptedPrompts& prompts) {
         EXPECT_FALSE(prompts.chooseFolder(u"DVD-Quelle suchen"_s, {}));
     },
     "DVD-Quelle suchen"},
};

class ScriptedPromptsTest : public ::testing::TestWithParam<PromptCase> {};

TEST_P(ScriptedPromptsTest, FailsTheTestForEveryBoxNobodyScripted) {
    ::testing::TestPartResultArray failures;
    {
        // The braces around the interceptor matter: prompts is destroyed while interception is
        // still active, so the failures from its destructor are caught in failures.
        const ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        ScriptedPrompts prompts;
        GetParam().drive(prompts);
    }

    const std::string expected = GetParam().failure;
    if (expected.empty()) {
        EXPECT_EQ(failures.size(), 0);
        return;
    }
    // ASSERT stops the test before GetTestPartResult(0) is read from an empty array.
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.GetTestPartResult(0).nonfatally_failed());
    EXPECT_THAT(failures.GetTestPartResult(0).message(), ::testing::HasSubstr(expected));
}

std::string caseName(const ::testing::TestParamInfo<PromptCase>& testCase) {
    return testCase.param.name;
}

INSTANTIATE_TEST_SUITE_P(Prompts, ScriptedPromptsTest, ::testing::ValuesIn(kCases), caseName);

}  // namespace
