/*
 * Tests the favourite-link helpers. withTitle puts the title, unescaped, into every upper-case
 * %TITEL% placeholder. workingDirectoryOf gives a file's folder. openFavouriteLink sends addresses
 * to the browser and files to the desktop, and RecordingUrlOpener records both kinds of call for
 * comparison.
 */
#include "favouritelink.h"

#include "recordingurlopener.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase {
    const char* link;
    const char* title;
    const char* opened;
};

class TitlePlaceholder : public testing::TestWithParam<TitleCase> {};

TEST_P(TitlePlaceholder, IsReplacedByTheTitleAsItIs) {
    EXPECT_EQ(withTitle(QString::fromUtf8(GetParam().link), QString::fromUtf8(GetParam().title)),
              QString::fromUtf8(GetParam().opened));
}

// The cases cover an empty title leaving the query empty, two placeholders both replaced, umlauts
// and & kept as they are, lower-case %titel% left alone, and a program path with no placeholder
// passed through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Links, TitlePlaceholder,
    testing::Values(
        TitleCase{"http://www.example.org/find?q=%TITEL%", "Alien",
                  "http://www.example.org/find?q=Alien"},
        TitleCase{"http://www.example.org/find?q=%TITEL%", "", "http://www.example.org/find?q="},
        TitleCase{"http://x.example/%TITEL%/%TITEL%", "Ab", "http://x.example/Ab/Ab"},
        TitleCase{"http://x.example/?q=%TITEL%", "Bäume & Sträucher 2",
                  "http://x.example/?q=Bäume & Sträucher 2"},
        TitleCase{"http://x.example/?q=%titel%", "Alien", "http://x.example/?q=%titel%"},
        TitleCase{"/usr/bin/player", "Alien", "/usr/bin/player"}));

TEST(FavouriteLink, WorkingDirectoryIsTheFolderOfAFileAndNoneForAnAddress) {
    EXPECT_EQ(workingDirectoryOf(QStringLiteral("/opt/my tools/player")),
              QStringLiteral("/opt/my tools"));
    // A bare name has no folder part, so the expected directory is an empty QString, the same as
    // for an address.
    EXPECT_EQ(workingDirectoryOf(QStringLiteral("player")), QString());
    EXPECT_EQ(workingDirectoryOf(QStringLiteral("http://example.org/a/b")), QString());
}

TEST(FavouriteLink, AddressesGoToTheBrowserFilesToTheDesktopAndEmptyLinksNowhere) {
    RecordingUrlOpener opener;
    openFavouriteLink(opener, QStringLiteral("HTTPS://example.org/find?q=Alien"));
    // The quotes, $( ) and ; must reach the file path verbatim, with /opt/tools as its working
    // directory.
    openFavouriteLink(opener, QStringLiteral("/opt/tools/play $(touch x); it's \"on\""));
    openFavouriteLink(opener, QString());
    // The upper-case HTTPS scheme still counts as an address, and QUrl lowers the scheme when
    // parsing, so both sides compare equal. The empty link adds nothing to either list.
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/find?q=Alien"))});
    EXPECT_EQ(opener.openedFiles, (QList<RecordingUrlOpener::OpenedFile>{
                                      {QStringLiteral("/opt/tools/play $(touch x); it's \"on\""),
                                       QStringLiteral("/opt/tools")}}));
}

}  // namespace
