#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <vector>

// Fails the test for each shown label, button or group box title of the window that is cut:
// narrower (or, for wrapped text, lower) than its text needs.
inline void expectTextsWhole(QWidget& window) {
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty()) {
            continue;
        }
        if (label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height())
                << label->text().toStdString();
        } else {
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        }
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(&window) && !button->text().isEmpty()) {
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        }
    }
    for (QGroupBox* group : window.findChildren<QGroupBox*>()) {
        if (group->isVisibleTo(&window) && !group->title().isEmpty()) {
            EXPECT_GE(group->width(), QFontMetrics(group->font()).horizontalAdvance(group->title()))
                << group->title().toStdString();
        }
    }
}

// Fonts other desktops give: two in which a fixed-size window keeps its size, and one so wide
// that even made smaller it widens the window rather than cutting a text.
struct OtherDesktopFont {
    QFont font;
    bool keepsSize;
};
inline std::vector<OtherDesktopFont> otherDesktopFonts() {
    return {{QFont(QStringLiteral("Liberation Sans"), 9), true},
            {QFont(QStringLiteral("DejaVu Sans"), 10), true},
            {QFont(QStringLiteral("Liberation Mono"), 9), false}};
}

// The fixed-size window has its design size, or at least that where the font is too wide.
inline void expectSizeInFont(const QWidget& window, QSize design, bool keepsSize) {
    if (keepsSize) {
        EXPECT_EQ(window.size(), design);
    } else {
        EXPECT_GE(window.width(), design.width());
        EXPECT_GE(window.height(), design.height());
    }
}
