/*
 * Checks that lookupSearchTerm accepts a title only when at least three characters other than
 * blanks remain, and hands it back exactly as typed. Otherwise it shows one information message
 * with an OK button and returns nothing. ScriptedPrompts records each message shown and supplies
 * the answers set up beforehand.
 */
#include "lookupopening.h"

#include "scriptedprompts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kNoTitle = u"Bitte füllen Sie das Feld TITEL aus."_s;
const QString kTooShort =
    u"Der Suchbegriff ist zu kurz. Geben Sie mindestens 3 Zeichen ein. Auch der Originaltitel "
    u"oder der EAN-Code werden als Eingabe akzeptiert."_s;

TEST(LookupOpeningTest, ATitleOfThreeCharactersBesideTheBlanksIsLookedUpAsTyped) {
    const struct {
        QString title;
        // The message that refuses it; none when it is looked up.
        QString refusal;
    } cases[] = {
        {u""_s, kNoTitle},        {u"ab"_s, kTooShort},     {u"   "_s, kTooShort},
        {u"  ab"_s, kTooShort},   {u" Up "_s, kTooShort},   {u"abc"_s, QString()},
        {u"  abc "_s, QString()}, {u"\tab\t"_s, kTooShort},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        ScriptedPrompts prompts;
        if (!c.refusal.isEmpty()) {
            // A refused title shows a message that waits for the user, so an OK answer is scripted
            // for it before the call.
            prompts.answer(Answer::Ok);
        }
        const std::optional<QString> term = lookupSearchTerm(c.title, prompts);
        if (c.refusal.isEmpty()) {
            // Blanks, tabs included, are not counted. "  abc " keeps three letters and comes back
            // with its spaces, while " Up " and the tab-wrapped ab keep only two.
            EXPECT_EQ(term, c.title);
            EXPECT_TRUE(prompts.messages().empty());
        } else {
            EXPECT_FALSE(term.has_value());
            ASSERT_EQ(prompts.messages().size(), 1U);
            EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Information);
            EXPECT_EQ(prompts.messages()[0].buttons, Buttons::Ok);
            EXPECT_EQ(prompts.messages()[0].text, c.refusal);
        }
    }
}

}  // namespace
