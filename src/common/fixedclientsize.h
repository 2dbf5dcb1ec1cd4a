#pragma once

#include <QSize>

class QWidget;

// Gives a window of fixed size the client size of its design. Where this machine's fonts are
// wider than the design's, the window's text gets smaller, step by step, until every text fits
// whole: the window keeps its size and no text is cut. Only when even the smallest readable
// text does not fit does the window grow to what its texts need.
void fixClientSize(QWidget& window, QSize designSize);
