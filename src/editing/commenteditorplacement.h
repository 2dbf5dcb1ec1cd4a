#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the comment editor opens: horizontally centred on the calling dialog (`callerFrame`,
// halves rounded toward zero) with its bottom 40 pixels above `fieldAnchor`, the screen point
// 5 pixels left of the comment field's right edge and 2 pixels above its bottom edge.
QPoint commentEditorPosition(const QRect& callerFrame, QSize editorSize, QPoint fieldAnchor);

// The point of a field that commentEditorPosition measures from, in the field's coordinates.
QPoint commentFieldAnchor(QSize fieldSize);
