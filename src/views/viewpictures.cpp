/*
 * Renders the compiled-in SVG artwork for each ViewPicture into a pixmap at a given device pixel
 * ratio. sourceOf maps a picture to its resource base name and layout size, and viewPictureSize
 * exposes that size. The two viewPicture overloads render either at that size or at a size the
 * caller chooses. Drawing happens in device pixels, and the pixmap is tagged with the ratio, so it
 * paints at its layout size without being scaled up.
 */
#include "viewpictures.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

namespace {

// The SVG base name inside the resource folder, and the picture's layout size in
// device-independent pixels.
struct PictureSource {
    const char* file;
    QSize size;
};

PictureSource sourceOf(ViewPicture picture) {
    // Standard age badges are wide enough for a large number; the generic ones sit above the
    // text label that names the age, so they are smaller.
    const QSize badge(60, 48);
    const QSize genericBadge(30, 30);
    const QSize region(24, 24);
    switch (picture) {
        case ViewPicture::NoCover:
            // The no-cover picture is the largest, at 265 by 169 layout pixels.
            return {"nocover", {265, 169}};
        case ViewPicture::StarFull:
            return {"starfull", {16, 16}};
        case ViewPicture::StarHalf:
            return {"starhalf", {16, 16}};
        case ViewPicture::StarEmpty:
            return {"starempty", {16, 16}};
        case ViewPicture::Fsk0:
            return {"fsk0", badge};
        case ViewPicture::Fsk6:
            return {"fsk6", badge};
        case ViewPicture::Fsk12:
            return {"fsk12", badge};
        case ViewPicture::Fsk16:
            return {"fsk16", badge};
        case ViewPicture::Fsk18:
            return {"fsk18", badge};
        case ViewPicture::FskJk:
            return {"fskjk", badge};
        case ViewPicture::FskUngeprueft:
            return {"fskungeprueft", badge};
        case ViewPicture::FskAbove12:
            return {"fskabove12", genericBadge};
        case ViewPicture::FskUpTo12:
            return {"fskupto12", genericBadge};
        case ViewPicture::Region0:
            return {"region0", region};
        case ViewPicture::Region1:
            return {"region1", region};
        case ViewPicture::Region2:
            return {"region2", region};
        case ViewPicture::Region3:
            return {"region3", region};
        case ViewPicture::Region4:
            return {"region4", region};
        case ViewPicture::Region5:
            return {"region5", region};
        case ViewPicture::Region6:
            return {"region6", region};
        case ViewPicture::ArrowUp:
            return {"arrowup", {12, 12}};
        case ViewPicture::ArrowDown:
            return {"arrowdown", {12, 12}};
        case ViewPicture::ArrowLeft:
            return {"arrowleft", {16, 16}};
        case ViewPicture::ArrowRight:
            return {"arrowright", {16, 16}};
        case ViewPicture::Bullet:
            return {"bullet", {8, 8}};
        case ViewPicture::Close:
            return {"close", {12, 12}};
    }
    // A value outside the enum falls back to the no-cover picture.
    return {"nocover", {265, 169}};
}

}  // namespace

QSize viewPictureSize(ViewPicture picture) {
    return sourceOf(picture).size;
}

QPixmap viewPicture(ViewPicture picture, qreal devicePixelRatio) {
    return viewPicture(picture, viewPictureSize(picture), devicePixelRatio);
}

QPixmap viewPicture(ViewPicture picture, const QSize& size, qreal devicePixelRatio) {
    // The resource path is built from the base name: Fsk12 becomes ":/zelluvo/views/fsk12.svg".
    QSvgRenderer renderer(u":/zelluvo/views/" + QString::fromLatin1(sourceOf(picture).file) +
                          u".svg");
    // Drawn in device pixels, so that nothing is scaled up afterwards.
    QImage image((QSizeF(size) * devicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined data, so it is cleared to transparent before the SVG is drawn
    // over it.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The SVG is stretched over the whole image, so a size with a different aspect than the
        // artwork distorts it.
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    // Tagging the pixmap with the ratio makes a 24 by 24 pixmap at 1.5 lay out as 16 by 16.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}
