/*
 * Tests the Excel export reached from the main window. The dialog opens modal beside the list
 * panel. The one field moved into the used list is exported for every row in list order, whatever
 * the selection, and the selection is restored afterwards. The open collection file is refused as
 * a target and stays readable. exportedTitles reads the written file back by walking its cell
 * records.
 */
#include "captionlistwidget.h"
#include "collectionlist.h"
#include "excelexportdialog.h"
#include "mainwindow.h"
#include "mainwindowfixture.h"
#include "whenmodalopens.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace {

using ExcelExportWiringTest = MainWindowFixture;

// The titles in the cells of a worksheet file, after the header and the blank row; the export
// has the one column "Titel".
QStringList exportedTitles(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QStringList titles;
    // After a 12-byte start, each cell is a 12-byte header holding its text length at offset 10,
    // followed by that many Latin-1 bytes. The walk stops when a header would run past the end,
    // and the first two cells are skipped.
    qsizetype at = 12;
    for (int cell = 0; at + 12 <= bytes.size(); ++cell) {
        const auto length = static_cast<unsigned char>(bytes[at + 10]);
        if (cell >= 2) {
            titles.append(QString::fromLatin1(bytes.mid(at + 12, length)));
        }
        at += 12 + length;
    }
    return titles;
}

TEST_F(ExcelExportWiringTest, MenuOpensTheModalExportBesideTheListAndExportsTheWholeList) {
    MainWindow& window = startShown();
    CollectionList& list = window.collectionList();
    ASSERT_EQ(list.collectionModel().rowCount(), 3);
    list.selectionModel()->select(list.model()->index(1, 0),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QStringList listed;
    for (int row = 0; row < 3; ++row) {
        listed.append(list.model()->index(row, 1).data().toString());
    }
    const QString target = QDir(folder.path()).filePath(QStringLiteral("Filme.xls"));
    bool ran = false;
    whenModalOpens<ExcelExportDialog>([&](ExcelExportDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Excel-Export"));
        const int listLeft = child<QWidget>(window, "listPanel").mapTo(&window, QPoint()).x();
        // The dialog stands 25 pixels left of the list panel's left edge and 35 pixels below the
        // window's top.
        EXPECT_EQ(dialog.pos(), window.pos() + QPoint(listLeft - 25, 35));
        dialog.availableFields().setCurrentRow(0);
        // Moves the first available field into the used fields. It is the one column that the
        // reader expects.
        CaptionListWidget::moveSelectedEntry(dialog.availableFields(), dialog.usedFields(), 0);
        child<QLineEdit>(dialog, "filenameedit").setText(target);
        // The answer is set before the click that raises the success message.
        prompts.answer(Answer::Ok);
        child<QAbstractButton>(dialog, "exportFileLink").click();
        ran = true;
    });
    child<QAction>(window, "excelExportAction").trigger();
    ASSERT_TRUE(ran);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Ausführung erfolgreich abgeschlossen. Daten "
                                                 "wurden nach \"") +
                                      target + QStringLiteral("\" exportiert."));
    // One medium was selected: all were exported in list order, and that one is selected again.
    EXPECT_EQ(exportedTitles(target), listed);
    // Row 1, selected before the export, is the selection again afterwards.
    EXPECT_EQ(list.selectedRowNumbers(), std::vector<int>{1});
}

TEST_F(ExcelExportWiringTest, TheOpenCollectionIsRefusedAsTargetAndStaysUsable) {
    MainWindow& window = startShown();
    bool ran = false;
    whenModalOpens<ExcelExportDialog>([&](ExcelExportDialog& dialog) {
        dialog.availableFields().setCurrentRow(0);
        CaptionListWidget::moveSelectedEntry(dialog.availableFields(), dialog.usedFields(), 0);
        child<QLineEdit>(dialog, "filenameedit").setText(collectionPath);
        prompts.answer(Answer::Ok);
        child<QAbstractButton>(dialog, "exportFileLink").click();
        // The dialog is rejected after the refusal so that the trigger returns.
        dialog.reject();
        ran = true;
    });
    child<QAction>(window, "excelExportAction").trigger();
    ASSERT_TRUE(ran);
    // Exactly one message was raised: the refusal.
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("Die aktuelle Datenbank kann nicht überschrieben werden. Bitte wählen "
                             "Sie ein anderes Ausgabeziel."));
    // The collection is still one: the list reads it whole.
    window.buildFullList();
    EXPECT_EQ(window.collectionList().collectionModel().rowCount(), 3);
}

}  // namespace
