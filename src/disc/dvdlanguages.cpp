/*
 * Turns a stream's two language bytes into a name to show. Anything that is not two ASCII letters
 * gets the name of the table's first row. A code found by binary search in the table gets its
 * row's name, and any other code comes back as its own two characters. The table must stay sorted
 * by the byte values of its codes, since the search relies on that order. The two zero bytes sort
 * before every letter, which keeps the "not specified" row at the front, where the fallback reads
 * it.
 */
#include "dvdlanguages.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// A code is always two bytes viewed in place. The name is a UTF-16 literal that QString::fromUtf16
// reads up to its terminator.
struct LanguageRow {
    std::string_view code;
    const char16_t* name;
};

using namespace std::string_view_literals;

// Sorted by code, the two zero bytes of a stream without a language first. The withdrawn codes
// "in", "iw" and "ji" stay beside their successors, since older discs still carry them.
constexpr std::array<LanguageRow, 143> kLanguages{{
    {"\0\0"sv, u"not specified"},
    {"aa", u"Afar"},
    {"ab", u"Abkhazian"},
    {"af", u"Afrikaans"},
    {"am", u"Amharic"},
    {"ar", u"Arabic"},
    {"as", u"Assamese"},
    {"ay", u"Aymara"},
    {"az", u"Azerbaijani"},
    {"ba", u"Bashkir"},
    {"be", u"Byelorussian"},
    {"bg", u"Bulgarian"},
    {"bh", u"Bihari"},
    {"bi", u"Bislama"},
    {"bn", u"Bengali; Bangla"},
    {"bo", u"Tibetan"},
    {"br", u"Breton"},
    {"ca", u"Catalan"},
    {"co", u"Corsican"},
    {"cs", u"Czech (Ceske)"},
    {"cy", u"Welsh"},
    {"da", u"Dansk"},
    {"de", u"Deutsch"},
    {"dz", u"Bhutani"},
    {"el", u"Griechisch"},
    {"en", u"Englisch"},
    {"eo", u"Esperanto"},
    {"es", u"Spanisch"},
    {"et", u"Estonian"},
    {"eu", u"Basque"},
    {"fa", u"Persian"},
    {"fi", u"Suomi"},
    {"fj", u"Fiji"},
    {"fo", u"Faroese"},
    {"fr", u"Französisch"},
    {"fy", u"Frisian"},
    {"ga", u"Irish"},
    {"gd", u"Scots Gaelic"},
    {"gl", u"Galician"},
    {"gn", u"Guarani"},
    {"gu", u"Gujarati"},
    {"ha", u"Hausa"},
    {"he", u"Hebrew"},
    {"hi", u"Hindi"},
    {"hr", u"Hrvatski"},
    {"hu", u"Magyar"},
    {"hy", u"Armenian"},
    {"ia", u"Interlingua"},
    {"id", u"Indonesian"},
    {"ie", u"Interlingue"},
    {"ik", u"Inupiak"},
    {"in", u"Indonesian"},
    {"is", u"Islenska"},
    {"it", u"Italienisch"},
    {"iu", u"Inuktitut"},
    {"iw", u"Hebrew"},
    {"ja", u"Japanese"},
    {"ji", u"Yiddish"},
    {"jw", u"Javanese"},
    {"ka", u"Georgian"},
    {"kk", u"Kazakh"},
    {"kl", u"Greenlandic"},
    {"km", u"Cambodian"},
    {"kn", u"Kannada"},
    {"ko", u"Korean"},
    {"ks", u"Kashmiri"},
    {"ku", u"Kurdish"},
    {"ky", u"Kirghiz"},
    {"la", u"Latin"},
    {"ln", u"Lingala"},
    {"lo", u"Laothian"},
    {"lt", u"Lithuanian"},
    {"lv", u"Latvian, Lettish"},
    {"mg", u"Malagasy"},
    {"mi", u"Maori"},
    {"mk", u"Macedonian"},
    {"ml", u"Malayalam"},
    {"mn", u"Mongolian"},
    {"mo", u"Moldavian"},
    {"mr", u"Marathi"},
    {"ms", u"Malay"},
    {"mt", u"Maltese"},
    {"my", u"Burmese"},
    {"na", u"Nauru"},
    {"ne", u"Nepali"},
    {"nl", u"Nederlands"},
    {"no", u"Norsk"},
    {"oc", u"Occitan"},
    {"om", u"(Afan) Oromo"},
    {"or", u"Oriya"},
    {"pa", u"Punjabi"},
    {"pl", u"Polish"},
    {"ps", u"Pashto, Pushto"},
    {"pt", u"Portugues"},
    {"qu", u"Quechua"},
    {"rm", u"Rhaeto-Romance"},
    {"rn", u"Kirundi"},
    {"ro", u"Romanian"},
    {"ru", u"Russian"},
    {"rw", u"Kinyarwanda"},
    {"sa", u"Sanskrit"},
    {"sd", u"Sindhi"},
    {"sg", u"Sangho"},
    {"sh", u"Serbo-Croatian"},
    {"si", u"Sinhalese"},
    {"sk", u"Slovak"},
    {"sl", u"Slovenian"},
    {"sm", u"Samoan"},
    {"sn", u"Shona"},
    {"so", u"Somali"},
    {"sq", u"Albanian"},
    {"sr", u"Serbian"},
    {"ss", u"Siswati"},
    {"st", u"Sesotho"},
    {"su", u"Sundanese"},
    {"sv", u"Svenska"},
    {"sw", u"Swahili"},
    {"ta", u"Tamil"},
    {"te", u"Telugu"},
    {"tg", u"Tajik"},
    {"th", u"Thai"},
    {"ti", u"Tigrinya"},
    {"tk", u"Turkmen"},
    {"tl", u"Tagalog"},
    {"tn", u"Setswana"},
    {"to", u"Tonga"},
    {"tr", u"Türkish"},
    {"ts", u"Tsonga"},
    {"tt", u"Tatar"},
    {"tw", u"Twi"},
    {"ug", u"Uighur"},
    {"uk", u"Ukrainian"},
    {"ur", u"Urdu"},
    {"uz", u"Uzbek"},
    {"vi", u"Vietnamese"},
    {"vo", u"Volapuk"},
    {"wo", u"Wolof"},
    {"xh", u"Xhosa"},
    {"yi", u"Yiddish"},
    {"yo", u"Yoruba"},
    {"za", u"Zhuang"},
    {"zh", u"Chinese"},
    {"zu", u"Zulu"},
}};

}  // namespace

// Only the ASCII ranges count, whatever the locale. Zero bytes, digits and bytes above 127
// (negative as char) all fail.
bool isLanguageCode(char first, char second) {
    const auto letter = [](char byte) {
        return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
    };
    return letter(first) && letter(second);
}

QString DVDLanguageName(char first, char second) {
    if (!isLanguageCode(first, second)) {
        // This relies on the "not specified" row being the table's first.
        return QString::fromUtf16(kLanguages.front().name);
    }
    // The array holds no terminator, so the view is given its length of 2 explicitly.
    const char code[] = {first, second};
    const std::string_view key(code, 2);
    // Finds the first row whose code is not less than the key. Every code in the table is
    // lower-case, so "DE" stops at "aa", because 'D' (68) sorts before 'a' (97).
    const auto row = std::lower_bound(
        kLanguages.begin(), kLanguages.end(), key,
        [](const LanguageRow& entry, std::string_view wanted) { return entry.code < wanted; });
    // The equality check is needed because a missing key lands on the next row: "xx" lands on
    // "yi". With "DE", the row "aa" differs, so the two letters are returned unchanged.
    if (row != kLanguages.end() && row->code == key) {
        return QString::fromUtf16(row->name);
    }
    return QString::fromLatin1(code, 2);
}
