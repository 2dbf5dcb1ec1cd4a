#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

// A cover picture read from its file.
struct CoverImage {
    // Upright, as the camera's orientation mark in the file says; null when it could not be read.
    QImage picture;
    // The whole picture's upright size, whatever size it was read at.
    QSize fullSize;
    // German text naming the file and the reason; empty on success.
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// The size to read a picture at, given its whole upright size.
using CoverSizing = std::function<QSize(const QSize& fullSize)>;

// Reads a picture file upright at the size `sizing` asks for. Every window and the thumbnails
// read covers through here, so that they show the same picture the same way round. JPEG data is
// decoded at the smallest of its reduced scales that still covers the size asked for and
// smooth-scaled the rest of the way, so that even a huge scan needs little memory; other formats
// are decoded whole and smooth-scaled. A file that is missing, is not a picture or ends before
// its picture data does gives an error.
CoverImage readCover(const QString& path, const CoverSizing& sizing);

// The whole picture, made smaller to fit into `box` keeping its shape where it is larger; never
// below one pixel. An empty box leaves the picture's size.
QSize fitCoverInto(const QSize& fullSize, const QSize& box);

// The German message for a cover file that could not be read, naming it and the reason.
QString unreadableCoverText(const QString& path, const QString& reason);
