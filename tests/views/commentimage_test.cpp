/*
 * Checks loadCommentImage: a local picture loads by path or file URL, a wide one comes back
 * scaled, and every other source, from remote addresses to oversized files, yields a null image.
 */
#include "commentimage.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace {

class CommentImageTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Every saved picture is solid red, so a scaled result can be checked by a pixel anywhere in
    // it.
    QString savePicture(const char* name, QSize size,
                        QImage::Format format = QImage::Format_RGB32) {
        QImage picture(size, format);
        picture.fill(Qt::red);
        const QString path = dir_.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }

    QString writeFile(const char* name, const QByteArray& bytes) {
        const QString path = dir_.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir dir_;
};

TEST_F(CommentImageTest, LoadsALocalPictureByPathOrFileUrl) {
    const QString path = savePicture("klein.png", QSize(20, 10));
    EXPECT_EQ(loadCommentImage(path).size(), QSize(20, 10));
    EXPECT_EQ(loadCommentImage(QUrl::fromLocalFile(path).toString()).size(), QSize(20, 10));
    // The upper-case scheme checks that the file scheme is matched without regard to case.
    EXPECT_EQ(loadCommentImage(QStringLiteral("FILE://") + path).size(), QSize(20, 10));
}

TEST_F(CommentImageTest, ScalesAWidePictureDownToThePopUpWidth) {
    const QImage picture = loadCommentImage(savePicture("breit.png", QSize(562, 200)));
    // 562×200 halves to 281×100, which keeps the aspect ratio.
    EXPECT_EQ(picture.size(), QSize(281, 100));
    EXPECT_EQ(picture.pixelColor(140, 50), QColor(Qt::red));
}

TEST_F(CommentImageTest, RefusesAnythingButASmallLocalPicture) {
    const QString png = savePicture("bild.png", QSize(4, 4));
    QFile pngFile(png);
    ASSERT_TRUE(pngFile.open(QIODevice::ReadOnly));
    const QByteArray pngBytes = pngFile.readAll();

    // A valid picture with junk behind it decodes, so only its file size can refuse it.
    const QString large = writeFile("gross.png", pngBytes + QByteArray(8 * 1024 * 1024, '\0'));
    ASSERT_FALSE(QImage(large).isNull());
    // 20 megapixels: within Qt's own limits, so only the pixel limit refuses it.
    const QString huge = savePicture("riesig.png", QSize(5000, 4000), QImage::Format_Mono);

    // Each entry stands for one refused kind: remote http or https, a network share, an inline
    // data URL, a file URL with a host, a relative or Windows path, an empty string, a missing
    // file, a folder, text and empty files under a picture name, and the two oversized pictures.
    const QString refused[] = {
        QStringLiteral("http://127.0.0.1:9/bild.png"),
        QStringLiteral("https://example.invalid/bild.png"),
        QStringLiteral("//127.0.0.1/freigabe/bild.png"),
        QStringLiteral("data:image/png;base64,") + QString::fromLatin1(pngBytes.toBase64()),
        QStringLiteral("file://127.0.0.1") + png,
        QStringLiteral("bild.png"),
        QStringLiteral("C:\\Bilder\\bild.png"),
        QString(),
        dir_.filePath(QStringLiteral("fehlt.png")),
        dir_.path(),
        writeFile("text.png", "kein Bild"),
        writeFile("leer.png", QByteArray()),
        large,
        huge,
    };
    for (const QString& source : refused) {
        // The first 80 characters are enough to tell which source failed without pasting the whole
        // data URL.
        EXPECT_TRUE(loadCommentImage(source).isNull()) << source.left(80).toStdString();
    }
}

}  // namespace
