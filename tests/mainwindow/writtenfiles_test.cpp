// A user's session from adding a medium to closing the window, and every file it leaves
// behind, compared byte for byte with the files the program wrote when they were recorded. The
// program's files are read by other programs and by older versions of this one: however the
// code inside changes, what it writes must not.
//
// After a deliberate change of what the program writes, record the files again with
// ZELLUVO_RECORD_WRITTEN_FILES=1 and review the difference before committing it.

#include "adddialog.h"
#include "captionlistwidget.h"
#include "collectionlist.h"
#include "editdialog.h"
#include "excelexportdialog.h"
#include "lendingdialog.h"
#include "mainwindow.h"
#include "mainwindowfixture.h"
#include "pdfreading.h"
#include "printoptionsdialog.h"
#include "testcollection.h"
#include "viewsetupdialog.h"

#include "whenmodalopens.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Folder of the recorded files, given at build time through the ZELLUVO_WRITTEN_FILES macro.
const QString kRecorded = QStringLiteral(ZELLUVO_WRITTEN_FILES);

class WrittenFilesTest : public MainWindowFixture {
protected:
    CollectionList& list() { return program->mainWindow()->collectionList(); }

    int rowOfTitle(const QString& title) {
        for (int row = 0; row < list().model()->rowCount(); ++row) {
            // Column 1 holds the title, since column 0 is the key column.
            if (list().model()->index(row, 1).data().toString() == title) {
                return row;
            }
        }
        // Throws rather than returning -1, so a missing title stops the test instead of acting on
        // a wrong row.
        throw std::runtime_error("no row titled " + title.toStdString());
    }

    // A new medium with a value in every field the add dialog offers.
    void addMedium(MainWindow& window) {
        AddDialog& dialog = window.addDialog();
        dialog.openForNewMedia();
        // The dash, umlaut, ß, ampersand, quotes and tag in the values put into the recorded files
        // how each file encodes such characters.
        const std::pair<const char*, QString> texts[] = {
            {"titel", u"Zulu – Die Schlacht"_s},
            {"darsteller", u"Stanley Baker, Michael Caine"_s},
            {"regie", u"Cy Endfield"_s},
            {"laufzeit", u"138"_s},
            {"originaltitel", u"Zulu"_s},
            {"ean", u"4006680012345"_s},
            {"datum", u"1964"_s},
            {"produzent", u"Stanley Baker"_s},
            {"drehbuch", u"John Prebble"_s},
            {"musik", u"John Barry"_s},
            {"effekte", u"Ted Samuels"_s},
            {"kostueme", u"Arthur Newman"_s},
            {"preis", u"9,99"_s},
            {"kommentar", u"Größe & \"Zitat\" <b>"_s},
        };
        for (const auto& [name, text] : texts) {
            child<QLineEdit>(dialog, name).setText(text);
        }
        child<QComboBox>(dialog, "genre").setCurrentText(u"Kriegsfilm"_s);
        // Combo boxes are set by index, so a change to their item lists changes the written files.
        child<QComboBox>(dialog, "fsk").setCurrentIndex(3);
        child<QComboBox>(dialog, "wertung").setCurrentIndex(8);
        child<QComboBox>(dialog, "dvdtyp").setCurrentIndex(4);
        child<QComboBox>(dialog, "mastering").setCurrentIndex(2);
        child<QComboBox>(dialog, "region").setCurrentIndex(2);
        child<QPlainTextEdit>(dialog, "beschreibung").setPlainText(u"Zeile eins\nZeile zwei"_s);
        // Ctrl+S saves. The dialog empties its title field after adding, which the assertion takes
        // as proof that the medium was added.
        QTest::keyClick(&dialog, Qt::Key_S, Qt::ControlModifier);
        ASSERT_TRUE(child<QLineEdit>(dialog, "titel").text().isEmpty()) << "not added";
        dialog.close();
    }

    // Changes the title and director of the medium in `row` through the edit dialog.
    void editMedium(MainWindow& window, int row) {
        selectRows({row});
        list().runSelectionHandler();
        child<QAction>(window, "editMediumAction").trigger();
        EditDialog& dialog = window.editDialog();
        child<QLineEdit>(dialog, "titel").setText(u"Heat (1995)"_s);
        child<QLineEdit>(dialog, "regie").setText(u"Michael Mann"_s);
        saveConfirmed(dialog);
        dialog.close();
    }

    void lendMedium(MainWindow& window, int row) {
        selectRows({row});
        // The lending dialog is modal, so its steps are registered before the action opens it.
        // lendLink records the loan, and reject() closes the dialog.
        whenModalOpens<LendingDialog>([](LendingDialog& dialog) {
            dialog.borrowerField().setText(u"Bernd Müller"_s);
            dialog.remarkField().setText(u"bis Ostern"_s);
            child<QAbstractButton>(dialog, "lendLink").click();
            dialog.reject();
        });
        // Emitted as opening the lending menu would, before lendAction is triggered.
        Q_EMIT child<QMenu>(window, "lendingMenu").aboutToShow();
        child<QAction>(window, "lendAction").trigger();
    }

    // Shows the columns "FSK", "Preis", "Wertung" and "Verliehen an" after those shown.
    void showMoreColumns(MainWindow& window) {
        child<QAction>(window, "viewSetupAction").trigger();
        ViewSetupDialog& dialog = window.viewSetupDialog();
        for (const QString& caption : {u"FSK"_s, u"Preis"_s, u"Wertung"_s, u"Verliehen an"_s}) {
            const QList<QListWidgetItem*> found =
                dialog.availableList().findItems(caption, Qt::MatchExactly);
            // Each caption must be found exactly once among the available fields. The show button
            // appends it to the shown list, so the four follow the shown columns in this order.
            ASSERT_EQ(found.size(), 1) << caption.toStdString();
            dialog.availableList().setCurrentItem(found.front());
            child<QToolButton>(dialog, "ButtonAnzeigen").click();
        }
        child<QAbstractButton>(dialog, "saveLink").click();
    }

    void exportHtml(MainWindow& window) {
        // The scripted prompts answer the file dialog with this path.
        prompts.chooseFile(outputFolder.filePath(u"liste.htm"_s));
        child<QAction>(window, "htmlExportAction").trigger();
    }

    // Exports every field the Excel export offers.
    void exportExcel(MainWindow& window) {
        bool ran = false;
        whenModalOpens<ExcelExportDialog>([&](ExcelExportDialog& dialog) {
            // Moves the first available field to the end of the used fields until none are left,
            // so every field is exported in the order it was offered.
            while (dialog.availableFields().count() > 0) {
                dialog.availableFields().setCurrentRow(0);
                CaptionListWidget::moveSelectedEntry(dialog.availableFields(), dialog.usedFields(),
                                                     dialog.usedFields().count());
            }
            child<QLineEdit>(dialog, "filenameedit").setText(outputFolder.filePath(u"liste.xls"_s));
            // Ok is queued for a prompt during the export.
            prompts.answer(Answer::Ok);
            child<QAbstractButton>(dialog, "exportFileLink").click();
            ran = true;
        });
        child<QAction>(window, "excelExportAction").trigger();
        ASSERT_TRUE(ran);
    }

    void printToPdf(MainWindow& window, const QString& profile, const QString& file) {
        // The print job goes into the given PDF file with zero margins instead of to a printer.
        prompts.setUpPrinter([file](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setPageMargins(QMarginsF());
        });
        bool ran = false;
        whenModalOpens<PrintOptionsDialog>([&](PrintOptionsDialog& dialog) {
            // The output choice is found by the radio button's text.
            for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
                if (button->text() == u"Papier (Farbe)"_s) {
                    button->click();
                }
            }
            child<QComboBox>(dialog, "profilePicker").setCurrentText(profile);
            child<QAbstractButton>(dialog, "printLink").click();
            ran = true;
        });
        child<QAbstractButton>(window, "printLink").click();
        ASSERT_TRUE(ran);
    }

    // The files as they are compared: the collection as SQL text, the settings and the PDF's
    // text with the temporary folder's name replaced, the exports as written.
    std::vector<std::pair<QString, QByteArray>> writtenFiles() {
        QProcess dump;
        // The sqlite3 command-line tool must be on the PATH. Its dump gives SQL text instead of
        // the binary database file. waitForFinished() returns false if the tool fails to start or
        // runs past its default 30 seconds.
        dump.start(u"sqlite3"_s, {collectionPath, u".dump"_s});
        EXPECT_TRUE(dump.waitForFinished());
        const QByteArray folderName = folder.path().toUtf8();
        QByteArray settingsText = fileBytes(settingsPath);
        // The temporary folder's path differs on every run, so it is replaced with "<Ordner>"
        // before comparing.
        settingsText.replace(folderName, "<Ordner>");
        std::vector<std::pair<QString, QByteArray>> files{
            {u"sammlung.sql"_s, dump.readAllStandardOutput()},
            {u"Zelluvo.conf"_s, settingsText},
            {u"liste.htm"_s, fileBytes(outputFolder.filePath(u"liste.htm"_s))},
            {u"liste.xls"_s, fileBytes(outputFolder.filePath(u"liste.xls"_s))},
        };
        for (const QString& name : {u"quer"_s, u"verleih"_s}) {
            const QString pdf = outputFolder.filePath(name + u".pdf"_s);
            // Only the text of page 1 of each PDF is compared, stored under a .txt name.
            files.emplace_back(name + u".txt"_s, pdfPageText(pdf, 1).toUtf8());
        }
        return files;
    }

    QTemporaryDir outputFolder;
};

TEST_F(WrittenFilesTest, ASessionWritesTheSameFilesAsRecorded) {
    MainWindow& window = startShown();
    addMedium(window);
    editMedium(window, rowOfTitle(u"Heat"_s));
    lendMedium(window, rowOfTitle(u"Matrix"_s));
    // "Spieldauer" twice: descending, then by title.
    Q_EMIT list().header()->sectionClicked(6);
    Q_EMIT list().header()->sectionClicked(6);
    showMoreColumns(window);
    // Section 7 is "Nummer", the last design-time column; the added columns follow it at 8 to 11.
    Q_EMIT list().header()->sectionClicked(7);
    exportHtml(window);
    exportExcel(window);
    printToPdf(window, u"Querformat (intern)"_s, outputFolder.filePath(u"quer.pdf"_s));
    printToPdf(window, u"Verleih (intern)"_s, outputFolder.filePath(u"verleih.pdf"_s));
    closeWindow();
    // The program is destroyed before the files are dumped and read.
    program.reset();

    // With the variable set, the written files replace the recorded ones instead of being compared
    // with them.
    const bool recording = qEnvironmentVariableIsSet("ZELLUVO_RECORD_WRITTEN_FILES");
    for (const auto& [name, bytes] : writtenFiles()) {
        SCOPED_TRACE(name.toStdString());
        // An empty file fails even while recording, so a missing output is never recorded as
        // empty.
        EXPECT_FALSE(bytes.isEmpty());
        const QString recorded = QDir(kRecorded).filePath(name);
        if (recording) {
            writeFileBytes(recorded, bytes);
        } else if (bytes != fileBytes(recorded)) {
            // A differing file is kept in the system's temporary folder, under
            // zelluvo-written-files, so it can be diffed with the recorded one; mkpath creates
            // that folder first.
            const QString kept = QDir::temp().filePath(u"zelluvo-written-files/"_s + name);
            QDir().mkpath(QFileInfo(kept).path());
            writeFileBytes(kept, bytes);
            ADD_FAILURE() << "differs from the recorded file; the written one is "
                          << kept.toStdString();
        }
    }
}

}  // namespace
