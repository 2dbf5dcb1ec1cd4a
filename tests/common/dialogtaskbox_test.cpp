/*
 * Checks that createDialogTaskBox builds a fixed-width box under the given dialog, headed
 * "Aufgaben", that lists each section's heading followed by its links in the given order. A
 * "Fenster" section with the close link comes last. The entries helper flattens the box's content
 * layout into strings so the whole order is compared in one check.
 */
#include "dialogtaskbox.h"

#include "hoverlink.h"
#include "taskbox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QWidget>

namespace {

// The headings and link texts of a box from top to bottom, as "[heading]" and "name=text".
QStringList entries(const TaskBox& box) {
    QStringList shown;
    const QLayout& layout = *box.contentLayout();
    for (int i = 0; i < layout.count(); ++i) {
        // Layout items without a widget, such as spacers, give null here and match neither cast,
        // so they are skipped.
        const QWidget* widget = layout.itemAt(i)->widget();
        if (const auto* link = qobject_cast<const HoverLink*>(widget)) {
            shown << link->objectName() + u'=' + link->text();
        } else if (const auto* heading = qobject_cast<const QLabel*>(widget)) {
            shown << u'[' + heading->text() + u']';
        }
    }
    return shown;
}

TEST(DialogTaskBoxTest, ShowsTheSectionsInTheirOrderWithClosingUnderWindowLast) {
    QWidget dialog;
    // Each section is a heading with its links as (shown text, object name) pairs; 126 is the
    // width the box must keep.
    const DialogTaskBox tasks = createDialogTaskBox(
        {{QStringLiteral("Änderungen"),
          {{QStringLiteral("Speichern"), QStringLiteral("saveLink")},
           {QStringLiteral("Entfernen"), QStringLiteral("removeLink")}}},
         {QStringLiteral("Internet"), {{QStringLiteral("Stöbern"), QStringLiteral("browseLink")}}}},
        126, &dialog);

    EXPECT_EQ(tasks.box->parentWidget(), &dialog);
    EXPECT_EQ(tasks.box->header()->text(), QStringLiteral("Aufgaben"));
    // Equal minimum and maximum width mean the box cannot be resized from 126.
    EXPECT_EQ(tasks.box->minimumWidth(), 126);
    EXPECT_EQ(tasks.box->maximumWidth(), 126);
    EXPECT_EQ(entries(*tasks.box),
              (QStringList{QStringLiteral("[Änderungen]"), QStringLiteral("saveLink=Speichern"),
                           QStringLiteral("removeLink=Entfernen"), QStringLiteral("[Internet]"),
                           QStringLiteral("browseLink=Stöbern"), QStringLiteral("[Fenster]"),
                           QStringLiteral("closeLink=Schließen")}));
    // links holds only the caller's three links, in section order; the close link is returned
    // apart in close.
    ASSERT_EQ(tasks.links.size(), 3U);
    EXPECT_EQ(tasks.links[0]->text(), QStringLiteral("Speichern"));
    EXPECT_EQ(tasks.links[1]->text(), QStringLiteral("Entfernen"));
    EXPECT_EQ(tasks.links[2]->text(), QStringLiteral("Stöbern"));
    EXPECT_EQ(tasks.close->text(), QStringLiteral("Schließen"));
}

}  // namespace
