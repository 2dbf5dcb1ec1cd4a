/*
 * Tests that MakerLinks derives the homepage, forum, contact, donation and partner URLs from the
 * service addresses. It also checks that AboutBox shows its name, version and build labels, passes
 * each link button's click to the url opener, and hides when closed. RecordingUrlOpener collects
 * the opened URLs instead of starting a browser, so they can be compared in click order.
 */
#include "aboutbox.h"

#include "recordingurlopener.h"
#include "serviceaddresses.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

namespace {

ServiceAddresses testAddresses() {
    // The third address is left empty; these tests check only the links built from the first two.
    return {QStringLiteral("http://maker.example"), QStringLiteral("http://partner.example"),
            QString()};
}

TEST(MakerLinks, ComeFromTheMakerAndPartnerAddresses) {
    const MakerLinks links = MakerLinks::from(testAddresses());
    EXPECT_EQ(links.homepage, QUrl(QStringLiteral("http://maker.example")));
    EXPECT_EQ(links.forum, QUrl(QStringLiteral("http://maker.example/deutsch/forum.htm")));
    EXPECT_EQ(links.contact.scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(links.donation.toString().startsWith(QStringLiteral("http://maker.example/")));
    EXPECT_EQ(links.partner, QUrl(QStringLiteral("http://partner.example")));
}

TEST(AboutBox, ShowsNameVersionAndBuildAndOpensItsLinks) {
    RecordingUrlOpener browser;
    const MakerLinks links = MakerLinks::from(testAddresses());
    AboutBox box(links, browser);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Information"));
    QStringList texts;
    for (const QLabel* label : box.findChildren<QLabel*>()) {
        texts.append(label->text());
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Zelluvo 2.25")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Build 230105")));
    // findChild returns the first QLabel child, which is expected to use a bold font.
    EXPECT_TRUE(box.findChild<QLabel*>()->font().bold());

    box.logoButton().click();
    box.donationButton().click();
    box.partnerButton().click();
    // The opened list must match the click order: logo, donation, partner.
    EXPECT_EQ(browser.opened, (QList<QUrl>{links.homepage, links.donation, links.partner}));

    box.show();
    box.closeButton().click();
    EXPECT_FALSE(box.isVisible());
}

}  // namespace
