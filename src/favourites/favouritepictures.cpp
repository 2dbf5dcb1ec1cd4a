/*
 * Supplies the 16×16 pictures shown beside favourites. The globe and folder are painted once with
 * QPainter into transparent pixmaps and cached in function statics. `favouriteIcon` prefers the
 * icon of the file a link names, shrunk to the same size. It falls back to one of the two painted
 * pictures, chosen by the favourite's stored symbol.
 */
#include "favouritepictures.h"

#include "favourites.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

namespace {

// Edge length of every picture here, in pixels; the coordinates drawn below assume it.
constexpr int kSize = 16;

// Starts each picture fully transparent, so only the strokes and fills drawn on it cover the
// background.
QPixmap blankPicture() {
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    return picture;
}

}  // namespace

QPixmap webLinkPicture() {
    // A globe: a blue disc with a meridian and two parallels.
    static const QPixmap picture = [] {
        QPixmap globe = blankPicture();
        QPainter painter(&globe);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0x1c, 0x4f, 0xa8), 1));
        painter.setBrush(QColor(0x6f, 0xa8, 0xf0));
        painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(5, 1.5, 6, 13));
        painter.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        painter.drawLine(QPointF(3, 4.5), QPointF(13, 4.5));
        painter.drawLine(QPointF(3, 11.5), QPointF(13, 11.5));
        return globe;
    }();
    return picture;
}

QPixmap folderPicture() {
    static const QPixmap picture = [] {
        QPixmap folder = blankPicture();
        QPainter painter(&folder);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0xb0, 0x84, 0x1c), 1));
        painter.setBrush(QColor(0xf5, 0xd0, 0x6a));
        QPainterPath outline;
        outline.moveTo(1.5, 3.5);
        outline.lineTo(6, 3.5);
        outline.lineTo(7.5, 5);
        outline.lineTo(14.5, 5);
        outline.lineTo(14.5, 13.5);
        outline.lineTo(1.5, 13.5);
        outline.closeSubpath();
        painter.drawPath(outline);
        // A lighter front flap is drawn over the lower part of the outline already painted.
        painter.setBrush(QColor(0xfb, 0xe3, 0x9a));
        painter.drawRect(QRectF(1.5, 7, 13, 6.5));
        return folder;
    }();
    return picture;
}

QIcon favouriteIcon(const Favourite& favourite) {
    const QFileInfo file(favourite.pfad);
    // The emptiness check comes first, so a favourite with no link never asks the file system.
    if (!favourite.pfad.isEmpty() && file.isFile()) {
        const QIcon own = QFileIconProvider().icon(file);
        if (!own.isNull()) {
            // The provider's icon may hold several sizes; only a 16×16 pixmap of it is kept, so
            // every entry lines up.
            return QIcon(own.pixmap(kSize, kSize));
        }
    }
    // The choice rests on the stored `symbol`, not on `pfad` as it reads now.
    return QIcon(favourite.symbol == QLatin1String("WEBLINK") ? webLinkPicture() : folderPicture());
}
