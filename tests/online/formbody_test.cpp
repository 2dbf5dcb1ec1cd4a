/*
 * Checks encodeFormBody, which joins name=value lines into one form body. A single line stands
 * alone, while with several lines each ends in "&". In the value after the first "=", a space
 * becomes "+" and any character other than a letter or digit becomes %XX of its Windows-1252 byte,
 * so "ä" is %E4 and "€" is %80. Lines without "=" and the name part are not escaped, but they are
 * still written as Windows-1252 bytes.
 */
#include "formbody.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct BodyCase {
    const char* name;
    QStringList lines;
    QByteArray body;
};

void PrintTo(const BodyCase& c, std::ostream* out) {
    *out << c.name;
}

class FormBodyTest : public testing::TestWithParam<BodyCase> {};

TEST_P(FormBodyTest, EncodesTheLinesAsTheServicesExpect) {
    EXPECT_EQ(encodeFormBody(GetParam().lines), GetParam().body);
}

// Blanks and controls are trimmed from the finished line. An encoded trailing space is already "+"
// and so stays, while the CR LF after an unescaped line goes.
const BodyCase kCases[] = {
    {"OneLineAloneHasNoAmpersand", {u"titel=Matrix"_s}, "titel=Matrix"},
    {"SeveralLinesEachEndWithAmpersand", {u"a=1"_s, u"b=2"_s, u"c=3"_s}, "a=1&b=2&c=3&"},
    {"SpaceBecomesPlus", {u"titel=Der Pate"_s}, "titel=Der+Pate"},
    {"UmlautIsItsWindows1252Byte", {u"titel=Männer"_s}, "titel=M%E4nner"},
    {"EuroSignIsItsWindows1252Byte", {u"preis=5€"_s}, "preis=5%80"},
    {"PlusIsEscaped", {u"titel=1+1"_s}, "titel=1%2B1"},
    {"AmpersandIsEscaped", {u"titel=Tom & Jerry"_s}, "titel=Tom+%26+Jerry"},
    {"OnlyTheFirstEqualsSeparates", {u"titel=a=b"_s}, "titel=a%3Db"},
    {"PunctuationAndDigitsOfValues", {u"x=a-b_c.d~9"_s}, "x=a%2Db%5Fc%2Ed%7E9"},
    {"EmptyValueStaysNameAndEquals", {u"titel="_s, u"b=2"_s}, "titel=&b=2&"},
    {"LineWithoutEqualsIsNotTouched", {u"medienzahl 3"_s, u"a=1"_s}, "medienzahl 3&a=1&"},
    {"NameIsNotEncoded", {u"ä b=ä"_s}, "\xe4 b=%E4"},
    {"LineBreaksInAValue",
     {u"beschreibung=Zeile 1\r\nZeile 2"_s},
     "beschreibung=Zeile+1%0D%0AZeile+2"},
    {"SpacesAndControlsAtBothEndsAreTrimmed", {u" \t titel=Matrix"_s}, "titel=Matrix"},
    {"TrailingBlankOfAnUnencodedLineIsTrimmed", {u"medienzahl \r\n"_s}, "medienzahl"},
    {"EncodedTrailingSpaceStays", {u"titel=Matrix "_s}, "titel=Matrix+"},
    {"NoLinesNoBody", {}, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, FormBodyTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<BodyCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
