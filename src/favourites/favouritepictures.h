#pragma once

#include <QIcon>
#include <QPixmap>

struct Favourite;

// The strips' two fixed 16×16 pictures.
QPixmap webLinkPicture();
QPixmap folderPicture();

// A favourite's picture: the file's own icon when its link names an existing file, else the
// web-link picture for a web address and the folder picture for anything else.
QIcon favouriteIcon(const Favourite& favourite);
