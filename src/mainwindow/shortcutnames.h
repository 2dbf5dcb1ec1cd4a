#pragma once

#include <QTranslator>

// Names the modifier keys in menus and tooltips as a German keyboard labels them
// ("Strg+N" instead of "Ctrl+N"); Qt's own translations are not needed for that.
class GermanShortcutNames : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
};
