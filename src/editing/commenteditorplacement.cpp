/*
 * Places the comment editor horizontally centred over its caller's frame, with the editor's bottom
 * edge a fixed gap above the comment field's anchor point.
 */
#include "commenteditorplacement.h"

#include "screenfit.h"

namespace {

constexpr int kGapAboveField = 40;
constexpr int kAnchorInsetX = 5;
constexpr int kAnchorInsetY = 2;

}  // namespace

QPoint commentEditorPosition(const QRect& callerFrame, QSize editorSize, QPoint fieldAnchor) {
    // Example: a frame at left 100 and 500 wide with an editor 300 wide gives 100 + (250 − 150) =
    // 200. An anchor at y 600 with an editor 200 high gives a top of 600 − 200 − 40 = 360.
    const int left = callerFrame.left() + centredPosition(callerFrame.size(), editorSize).x();
    const int top = fieldAnchor.y() - editorSize.height() - kGapAboveField;
    return {left, top};
}

QPoint commentFieldAnchor(QSize fieldSize) {
    return {fieldSize.width() - kAnchorInsetX, fieldSize.height() - kAnchorInsetY};
}
