#pragma once

#include <QIcon>

// The program's own icon, a film reel, compiled into the program as SVG.
QIcon programIcon();
