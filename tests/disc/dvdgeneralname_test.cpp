#include "dvdgeneralname.h"
#include "discreaderror.h"
#include "ifoimage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DVDGeneralNameTest : public ::testing::Test {
protected:
    QString read(const QByteArray& bytes) {
        const QString path = folder_.filePath(QStringLiteral("VIDEO_TS.IFO"));
        writeFile(path, bytes);
        return ReadDVDGeneralName(path);
    }

    QTemporaryDir folder_;
};

TEST_F(DVDGeneralNameTest, ReadsTheNameUpToItsTab) {
    EXPECT_EQ(read(videoManagerWithName("MATRIX_RELOADED")), QStringLiteral("MATRIX_RELOADED"));
    // Single-byte characters, as the program's code page reads them.
    EXPECT_EQ(read(videoManagerWithName("K\xC4SE \x80")), QString::fromUtf8("KÄSE €"));
}

TEST_F(DVDGeneralNameTest, CutsTheNameAt30CharactersOrAZeroByte) {
    EXPECT_EQ(read(videoManagerWithName("THE_LORD_OF_THE_RINGS_EXTENDED_EDITION")),
              QStringLiteral("THE_LORD_OF_THE_RINGS_EXTENDED"));
    EXPECT_EQ(read(videoManagerWithName(QByteArray("SHORT\0NAME", 10))), QStringLiteral("SHORT"));
}

TEST_F(DVDGeneralNameTest, ADiscWithoutTextDataHasAnEmptyName) {
    // Zero text pointer, reserved bytes zero: an empty search range.
    EXPECT_EQ(read(QByteArray(2048, '\0')), QString());
    // Groups that never carry the name mark.
    QByteArray noMark = videoManagerWithName("NAME");
    noMark[2048 + 32 + 204 + 12] = '7';
    EXPECT_EQ(read(noMark), QString());
}

TEST_F(DVDGeneralNameTest, AnEndlessTextRangeEndsWithTheFile) {
    // An end address far past the file: the search runs over what the file has, then fails.
    QByteArray endless = videoManagerWithName("NAME");
    endless[2048 + 32 + 204 + 12] = '7';
    writeBigEndian32(endless, 2048 + 16, 0xFFFFFFFF);
    EXPECT_THROW(read(endless), DiscReadError);
    // A match before the file ends still counts.
    writeBigEndian32(endless, 2048 + 16, 0xFFFFFFFF);
    endless[2048 + 32 + 204 + 12] = '0';
    EXPECT_EQ(read(endless), QStringLiteral("NAME"));
}

TEST_F(DVDGeneralNameTest, PointersPastTheEndOrShortFilesFail) {
    QByteArray pastTheEnd = videoManagerWithName("NAME");
    writeBigEndian32(pastTheEnd, 0xD4, 0x00FFFFFF);
    for (const QByteArray& bytes : {QByteArray(), QByteArray(0xD6, '\0'),
                                    videoManagerWithName("NAME").left(2048 + 20), pastTheEnd}) {
        EXPECT_THROW(read(bytes), DiscReadError) << bytes.size();
    }
    // The name itself may end with the file.
    const QByteArray whole = videoManagerWithName("NAME");
    EXPECT_EQ(read(whole.left(2048 + 32 + 204 + 40 + 2)), QStringLiteral("NA"));
}

}  // namespace
