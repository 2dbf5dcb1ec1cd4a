/*
 * Checks fixClientSize, which fixes a dialog to a design size. When the content fits, the size is
 * fixed and the font kept. When the content is slightly too wide, the font shrinks but stays at 7
 * points or more. When not even 7 points fit, the window widens instead. neededWidth measures the
 * content on a fresh dialog filled the same way, so each design size follows from this machine's
 * real font.
 */
#include "fixedclientsize.h"
#include "testfont.h"
#include "wholetexts.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

class FixedClientSizeTest : public ::testing::Test {
protected:
    void fill(QDialog& dialog) {
        auto* layout = new QHBoxLayout(&dialog);
        layout->addWidget(new QLabel(u"Mastering:"_s, &dialog));
        layout->addWidget(new QRadioButton(u"Kopie (re-authered)"_s, &dialog));
        layout->addWidget(new QRadioButton(u"Original-DVD"_s, &dialog));
    }

    int neededWidth() {
        QDialog dialog;
        fill(dialog);
        return dialog.minimumSizeHint().width();
    }
};

TEST_F(FixedClientSizeTest, ADesignThatFitsKeepsTheFont) {
    QDialog dialog;
    fill(dialog);
    // 40 pixels more than the content needs, so nothing has to shrink.
    const QSize design(neededWidth() + 40, 60);
    fixClientSize(dialog, design);
    EXPECT_EQ(dialog.size(), design);
    EXPECT_EQ(dialog.minimumSize(), design);
    EXPECT_EQ(dialog.maximumSize(), design);
    EXPECT_EQ(dialog.font(), QGuiApplication::font());
}

TEST_F(FixedClientSizeTest, WiderTextsGetSmallerUntilTheyFitTheDesign) {
    QDialog dialog;
    fill(dialog);
    // As a wider font on another machine: a tenth more than the design has room for.
    const QSize design(neededWidth() * 10 / 11, 60);
    fixClientSize(dialog, design);
    dialog.show();
    EXPECT_EQ(dialog.size(), design);
    EXPECT_LT(dialog.font().pointSizeF(), QGuiApplication::font().pointSizeF());
    EXPECT_GE(dialog.font().pointSizeF(), 7.0);
    expectTextsWhole(dialog);
}

TEST_F(FixedClientSizeTest, TextsThatFitNoReadableSizeWidenTheWindowInstead) {
    QDialog dialog;
    fill(dialog);
    // A third of the needed width, too little for any font size down to the floor.
    const QSize design(neededWidth() / 3, 60);
    fixClientSize(dialog, design);
    dialog.show();
    EXPECT_GT(dialog.width(), design.width());
    // The font stops exactly at 7 points, the smallest size used.
    EXPECT_EQ(dialog.font().pointSizeF(), 7.0);
    expectTextsWhole(dialog);
}

}  // namespace
