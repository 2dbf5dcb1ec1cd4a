#pragma once

#include <QPixmap>
#include <QSize>

// The pictures the info panel and the detail view show: our own artwork, compiled in as SVG so
// that it stays sharp at any device pixel ratio.
enum class ViewPicture {
    NoCover,
    StarFull,
    StarHalf,
    StarEmpty,
    Fsk0,
    Fsk6,
    Fsk12,
    Fsk16,
    Fsk18,
    FskJk,
    FskUngeprueft,
    FskAbove12,
    FskUpTo12,
    Region0,
    Region1,
    Region2,
    Region3,
    Region4,
    Region5,
    Region6,
    ArrowUp,
    ArrowDown,
    ArrowLeft,
    ArrowRight,
    Bullet,
    Close
};

// The picture's size in the layout, in device-independent pixels.
QSize viewPictureSize(ViewPicture picture);

// The picture at its layout size, drawn with devicePixelRatio device pixels per layout pixel.
QPixmap viewPicture(ViewPicture picture, qreal devicePixelRatio);

// The picture stretched to `size` layout pixels, drawn with devicePixelRatio device pixels per
// layout pixel.
QPixmap viewPicture(ViewPicture picture, const QSize& size, qreal devicePixelRatio);
