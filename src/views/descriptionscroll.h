#pragma once

// The info panel's description scrolls by whole lines of this many pixels.
inline constexpr int kDescriptionScrollStep = 14;

// How a description of a measured height sits in the panel's description box.
struct DescriptionFit {
    // The description label's height: the text with room below it.
    int labelHeight = 0;
    // The furthest the text scrolls, in pixels.
    int scrollLimit = 0;
    // Whether the scroll arrows are offered.
    bool arrowsShown = false;

    bool operator==(const DescriptionFit&) const = default;
};

// The fit of a text `textHeight` pixels high, justified over the panel's width, in a box
// `boxHeight` pixels high.
DescriptionFit fitDescription(int textHeight, int boxHeight);

// The scroll offset after one step down: one line further while the offset is below the limit.
int offsetAfterScrollingDown(int offset, int scrollLimit);
// The scroll offset after one step up: one line back while it is above the top.
int offsetAfterScrollingUp(int offset);
