/*
 * Tests typedFileNameFault, which returns nullopt for an acceptable name or one of two messages
 * for a bad one. Also tests refuseTypedFileName, which is expected to show that message in an
 * Error box and return true.
 */
#include "typedfilename.h"
#include "scriptedprompts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Both texts must match exactly what typedFileNameFault returns.
const QString kForbidden =
    u"Der Name darf die Zeichen / und \\ sowie .. und Steuerzeichen nicht enthalten."_s;
const QString kBlank = u"Der Name darf nicht leer sein oder nur aus Leerzeichen bestehen."_s;

TEST(TypedFileNameTest, KeepsTheNameInsideItsFolder) {
    const struct {
        QString name;
        std::optional<QString> fault;
    } cases[] = {
        {u"Standard"_s, std::nullopt},
        {u"Meine Liste 2"_s, std::nullopt},
        {u"Übersicht für Söhne"_s, std::nullopt},
        {u" eingerückt "_s, std::nullopt},
        {u"v1.2 (kurz)"_s, std::nullopt},
        {u".versteckt"_s, std::nullopt},
        {u"../../Ausbruch"_s, kForbidden},
        {u".."_s, kForbidden},
        {u"Teil..2"_s, kForbidden},
        {u"Ordner/Profil"_s, kForbidden},
        {u"/etc/Profil"_s, kForbidden},
        {u"C:\\Profil"_s, kForbidden},
        {u"..\\Ausbruch"_s, kForbidden},
        {u"Zeile\nZwei"_s, kForbidden},
        {u"Tab\tulator"_s, kForbidden},
        {u"Null"_s + QChar(0) + u"Byte"_s, kForbidden},
        {u"Entf\u007F"_s, kForbidden},
        {u"C1\u0085"_s, kForbidden},
        {QString(), kBlank},
        {u"   "_s, kBlank},
    };
    // Leading dots and surrounding spaces are allowed. Two dots anywhere are rejected, as in
    // Teil..2, as are both slash kinds and every control character, including NUL, DEL and the C1
    // character U+0085. An empty or all-space name gets the blank message instead.
    for (const auto& c : cases) {
        EXPECT_EQ(typedFileNameFault(c.name), c.fault) << c.name.toStdString();
    }
}

TEST(TypedFileNameTest, RefusingTellsTheUserInAnErrorBox) {
    ScriptedPrompts prompts;
    // An acceptable name returns false and shows no message at all.
    EXPECT_FALSE(refuseTypedFileName(u"Standard"_s, prompts));
    EXPECT_TRUE(prompts.messages().empty());

    // The Ok answer is queued before the call, ready for the error box that the refusal is
    // expected to show.
    prompts.answer(Answer::Ok);
    EXPECT_TRUE(refuseTypedFileName(u"../../Ausbruch"_s, prompts));
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(prompts.messages()[0].text, kForbidden);
}

}  // namespace
