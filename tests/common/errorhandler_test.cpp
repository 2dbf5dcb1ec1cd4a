/*
 * Checks that ErrorHandler::guard runs a command, returns true when it finishes, and otherwise
 * returns false after showing exactly one error box with an OK button. A caption is checked for
 * each message kind. ScriptedPrompts hands out the answers queued with answer() and records every
 * box it is asked to show in messages().
 */
#include "errorhandler.h"
#include "scriptedprompts.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ErrorHandlerTest, ThrowingCommandShowsItsTextInOneErrorBox) {
    ScriptedPrompts prompts;
    prompts.answer(Answer::Ok);
    const ErrorHandler handler(prompts);

    const bool succeeded =
        handler.guard([] { throw std::runtime_error("Die Datei \xc3\xa4rger.mdb ist gesperrt."); });

    EXPECT_FALSE(succeeded);
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(prompts.messages()[0].buttons, Buttons::Ok);
    EXPECT_EQ(prompts.messages()[0].text, QStringLiteral("Die Datei ärger.mdb ist gesperrt."));
}

TEST(ErrorHandlerTest, CommandThatSucceedsRunsOnceAndShowsNothing) {
    ScriptedPrompts prompts;
    // No answer is queued, since a command that succeeds must not show any box.
    const ErrorHandler handler(prompts);
    int runs = 0;

    EXPECT_TRUE(handler.guard([&runs] { ++runs; }));

    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(prompts.messages().empty());
}

TEST(ErrorHandlerTest, ErrorOfUnknownTypeShowsGermanErrorBox) {
    ScriptedPrompts prompts;
    prompts.answer(Answer::Ok);
    const ErrorHandler handler(prompts);

    // A thrown value that is no exception class is still caught, turned into a German text and
    // reported.
    EXPECT_FALSE(handler.guard([] { throw 42; }));

    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Error);
    EXPECT_TRUE(prompts.messages()[0].text.contains(QStringLiteral("unbekannter Fehler")));
}

TEST(CaptionTest, EveryKindHasItsGermanCaption) {
    EXPECT_EQ(captionOf(MessageKind::Error), QStringLiteral("Fehler"));
    EXPECT_EQ(captionOf(MessageKind::Information), QStringLiteral("Information"));
    EXPECT_EQ(captionOf(MessageKind::Warning), QStringLiteral("Warnung"));
    EXPECT_EQ(captionOf(MessageKind::Confirmation), QStringLiteral("Bestätigung"));
}

}  // namespace
