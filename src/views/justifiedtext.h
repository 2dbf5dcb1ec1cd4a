#pragma once

class QFont;
class QString;

// The height a description takes when its lines are justified over `width` pixels in `font`,
// as a word-wrapping label of that width shows it.
int justifiedTextHeight(const QFont& font, int width, const QString& text);
