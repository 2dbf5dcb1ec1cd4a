/*
 * Tests volumeLabel, which finds a device's label from the name of the link in a by-label folder
 * that points at that device, undoing \xNN escapes in the name. The fixture builds a fake dev tree
 * of empty files, plus a cdrom link to sr0. Label links are relative, as udev makes them, or
 * absolute. The expectations show that a device reached through a link still matches, and that a
 * missing folder, a missing link or an empty device path gives an empty string.
 */
#include "volumelabel.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// A fake /dev with two disc drives, a link to one of them, and a by-label folder.
class VolumeLabelTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath(u"dev/disk/by-label"_s));
        for (const QString& device : {u"sr0"_s, u"sr1"_s, u"sr2"_s, u"sda1"_s}) {
            QFile file(dev(device));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QFile::link(u"sr0"_s, dev(u"cdrom"_s)));
    }

    // Builds paths inside the fake tree; labels() is its by-label folder.
    QString dev(const QString& name) const { return folder.filePath(u"dev/"_s + name); }
    QString labels() const { return dev(u"disk/by-label"_s); }

    // A link as udev makes it: relative, from the label folder to the device.
    void label(const QByteArray& name, const QString& target) {
        ASSERT_TRUE(QFile::link(target, labels() + u'/' + QFile::decodeName(name)));
    }

    QTemporaryDir folder;
};

TEST_F(VolumeLabelTest, IsTheUnescapedNameOfTheLinkToTheDevice) {
    // Traced against the cases: \x20 becomes a space and the trailing one is kept, giving "MEIN
    // FILM ".
    label("MEIN\\x20FILM\\x20", u"../../sr0"_s);
    // An absolute target is accepted too, and \x2f becomes the slash that a file name cannot hold
    // itself.
    label("A\\x2fB", dev(u"sr1"_s));
    // The two escaped bytes decode together as UTF-8 to one ü, while \xZZ has no hex digits and
    // stays as written.
    label("Fr\\xc3\\xbchling\\xZZ", u"../../sr2"_s);
    label("DATEN", u"../../sda1"_s);

    const struct {
        const char16_t* device;
        const char16_t* label;
    } cases[] = {
        {u"sr0", u"MEIN FILM "},    {u"cdrom", u"MEIN FILM "}, {u"sr1", u"A/B"},
        {u"sr2", u"Frühling\\xZZ"}, {u"sda1", u"DATEN"},
    };
    // "cdrom" is expected to give sr0's label, so the device path is resolved through its link
    // before it is compared with the link targets.
    for (const auto& c : cases) {
        EXPECT_EQ(volumeLabel(dev(QString::fromUtf16(c.device)), labels()),
                  QString::fromUtf16(c.label))
            << QString::fromUtf16(c.device).toStdString();
    }
}

TEST_F(VolumeLabelTest, IsEmptyWithoutALinkToTheDevice) {
    label("ANDERE", u"../../sr1"_s);
    EXPECT_EQ(volumeLabel(dev(u"sr0"_s), labels()), QString());
    EXPECT_EQ(volumeLabel(dev(u"sr0"_s), folder.filePath(u"gibt-es-nicht"_s)), QString());
    EXPECT_EQ(volumeLabel(QString(), labels()), QString());
}

TEST_F(VolumeLabelTest, ALinkToAMissingDeviceNamesThatDeviceOnly) {
    label("WEG", u"../../sr9"_s);
    // A link whose target does not exist still names that device.
    EXPECT_EQ(volumeLabel(dev(u"sr9"_s), labels()), u"WEG"_s);
    // The same link must not be taken for another device.
    EXPECT_EQ(volumeLabel(dev(u"sr0"_s), labels()), QString());
}

}  // namespace
