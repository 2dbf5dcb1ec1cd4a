#include "descriptionscroll.h"

namespace {

// The label runs this far below its text, so that scrolled to its end the last lines stand
// clear of the box's bottom edge.
constexpr int kRoomBelowText = 60;

}  // namespace

DescriptionFit fitDescription(int textHeight, int boxHeight) {
    const int labelHeight = textHeight + kRoomBelowText;
    return {labelHeight, labelHeight - boxHeight, boxHeight < labelHeight};
}

int offsetAfterScrollingDown(int offset, int scrollLimit) {
    return offset < scrollLimit ? offset + kDescriptionScrollStep : offset;
}

int offsetAfterScrollingUp(int offset) {
    return offset > 0 ? offset - kDescriptionScrollStep : offset;
}
