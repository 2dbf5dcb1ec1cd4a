#include "partnerpages.h"

#include <gtest/gtest.h>

namespace {

const QString kPartner = QStringLiteral("http://partner.example.net");

struct PageCase {
    const char* address;
    const char* before;
    const char* after;
};

class PartnerPagesTest : public testing::TestWithParam<PageCase> {};

TEST_P(PartnerPagesTest, AddressDecidesTheCurrentFilm) {
    const PageCase& page = GetParam();
    EXPECT_EQ(
        recognisedDvdId(kPartner, QString::fromUtf8(page.address), QString::fromUtf8(page.before)),
        QString::fromUtf8(page.after))
        << page.address;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, PartnerPagesTest,
    testing::Values(
        PageCase{"http://partner.example.net/dvddatabase/getinfo.php?dvdid=4711", "", "4711"},
        PageCase{"http://partner.example.net/dvddatabase/getinfo.php?dvdid=SC0000000042", "",
                 "SC0000000042"},
        // A thirteenth character is no id of a detail page: the film before stays.
        PageCase{"http://partner.example.net/dvddatabase/getinfo.php?dvdid=SCN0000000042", "4711",
                 "4711"},
        PageCase{"http://partner.example.net/dvddatabase/getinfo.php?dvdid=SCN0000000042", "", ""},
        PageCase{"http://partner.example.net/dvddatabase/getinfo.php?dvdid=", "4711", ""},
        PageCase{"http://partner.example.net/dvddatabase/getinfo.php?dvdcode=4260112233444", "4711",
                 ""},
        // The price check takes everything after the id's name, whatever its length.
        PageCase{"http://partner.example.net/dvddatabase/realtimepreis/"
                 "preischeck.php?dvdid=SCN0000000042",
                 "", "SCN0000000042"},
        PageCase{"http://partner.example.net/dvddatabase/realtimepreis/"
                 "preischeck.php?dvdid=7702&shop=2",
                 "4711", "7702&shop=2"},
        // Pictures, home page and other sites keep the film of the last detail page.
        PageCase{"http://partner.example.net/bilder/cover4711.jpg", "4711", "4711"},
        PageCase{"http://partner.example.net/", "4711", "4711"},
        PageCase{"http://other.example.net/dvddatabase/getinfo.php?dvdid=5120", "4711", "4711"},
        PageCase{"http://other.example.net/dvddatabase/getinfo.php?dvdcode=1", "4711", "4711"}));

}  // namespace
