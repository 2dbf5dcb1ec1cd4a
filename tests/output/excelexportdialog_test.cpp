/*
 * Drives ExcelExportDialog as a user would, through child widgets found by object name, and checks
 * what it shows, asks and writes. The fixture builds a collection of three media and a table view
 * listing them in title order with each nummer in column 0. An ExcelViewSelection maps a view row
 * to that nummer. Scripted prompts record every message and hand out answers queued in advance.
 * The dialog itself gets a program folder whose Excel-Profile subfolder holds .prf profile files.
 * Tests queue one answer before each action that may show a message, then inspect the recorded
 * messages, the written worksheet cells, the profile files and the two field lists.
 */
#include "excelexportdialog.h"

#include "captionlistwidget.h"
#include "database.h"
#include "errorhandler.h"
#include "excelfields.h"
#include "excelviewselection.h"
#include "namedchild.h"
#include "scriptedprompts.h"
#include "taskbox.h"
#include "testcollection.h"
#include "testfiles.h"
#include "typedfilename.h"
#include "win1252.h"
#include "worksheetcells.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Captions of a list in display order.
QStringList entries(const QListWidget& list) {
    QStringList captions;
    for (int row = 0; row < list.count(); ++row) {
        captions.append(list.item(row)->text());
    }
    return captions;
}

// The dialog's messages, compared word for word.
const QString kNoFields =
    u"Es wurde keine Felder für den Export gewählt. Ziehen Sie die "
    u"gewünschten Felder mittels Drag&Drop von der rechten Tabelle in dir "
    u"linke."_s;
const QString kNoFile = u"Es wurde keine Ausgabedatei gewählt."_s;
const QString kNoData = u"Keine Daten zum Exportieren vorhanden."_s;
const QString kFailed =
    u"Bei der Exportierung trat ein Fehler auf. Ausführung nicht erfolgreich."_s;
// Shown when saving while no profile name is typed.
const QString kNewProfileHint =
    u"Um ein neues Profil anzulegen, geben Sie den gewünschten Namen in das Feld \"Vorhandene "
    u"Profile\" ein und klicken Sie DANACH auf speichern. Wollen Sie kein neues Profil anlegen, so "
    u"benötigen Sie \"Speichern\" nicht. Klicken Sie einfach auf \"Schließen\", die gewählten "
    u"Felder werden dann automatisch für den Export übernommen."_s;

class ExcelExportDialogTest : public testing::Test {
protected:
    void SetUp() override {
        // The dialog got this folder's path at construction; it must exist before a save creates
        // the Excel-Profile subfolder inside it.
        ASSERT_TRUE(QDir(folder.path()).mkdir(u"programm"_s));
        // The list shows them by title; their nummers are in another order.
        for (const auto& [nummer, titel, genre] :
             {std::tuple{3, u"Alien"_s, u"Horror"_s}, std::tuple{1, u"Brazil"_s, u"Satire"_s},
              std::tuple{2, u"Überfall"_s, u"Krimi"_s}}) {
            testCollection.addMedium(
                {{u"nummer"_s, nummer}, {u"titel"_s, titel}, {u"genre"_s, genre}});
            // Rows stay in title order, Alien, Brazil, Überfall, while column 0 holds nummers 3,
            // 1, 2. The selection reads column 0 back, so a test can tell list order from nummer
            // order.
            model.appendRow({new QStandardItem(QString::number(nummer)), new QStandardItem(titel)});
        }
        view.setModel(&model);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        // Shown and exposed so clicks, key presses, focus and drag events reach real widgets.
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    CaptionListWidget& used() { return dialog.usedFields(); }
    CaptionListWidget& available() { return dialog.availableFields(); }
    QComboBox& profiles() { return child<QComboBox>(dialog, "profilePicker"); }
    QLineEdit& fileName() { return child<QLineEdit>(dialog, "filenameedit"); }
    // Finds a button by object name and clicks it, running its handler at once.
    void click(const char* link) { child<QAbstractButton>(dialog, link).click(); }
    QString profilesFolder() const { return QDir(programFolder).filePath(u"Excel-Profile"_s); }

    void select(QListWidget& list, const QString& caption) {
        const QList<QListWidgetItem*> found = list.findItems(caption, Qt::MatchExactly);
        // A fatal failure here only leaves this helper; the calling test goes on.
        ASSERT_FALSE(found.isEmpty()) << caption.toStdString();
        list.setCurrentItem(found.front());
    }

    // Moves captions to "Verwendet" by keyboard: Enter on an entry of "Verfügbar".
    void use(const QStringList& captions) {
        for (const QString& caption : captions) {
            select(available(), caption);
            available().setFocus();
            QTest::keyClick(&available(), Qt::Key_Return);
        }
    }

    // Drags the entry `caption` of `source` onto the entry at `row` of `onto` (past the last
    // entry: below it) as the mouse would; true when `onto` took it.
    bool drag(CaptionListWidget& source, const QString& caption, CaptionListWidget& onto, int row) {
        select(source, caption);
        // The same data a real drag of the current item carries; owned here and freed after the
        // drop.
        std::unique_ptr<QMimeData> data(source.model()->mimeData({source.currentIndex()}));
        // On an existing row, its centre is used; past the last row, a point near the bottom of
        // the viewport, which lies below the last entry as long as the entries do not fill the
        // list.
        const QPoint point = row < onto.count() ? onto.visualItemRect(onto.item(row)).center()
                                                : QPoint(5, onto.viewport()->height() - 2);
        // Enter, move and drop are sent in this order, the order a real drag delivers them.
        QDragEnterEvent enter(point, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                              {});
        QCoreApplication::sendEvent(onto.viewport(), &enter);
        QDragMoveEvent move(point, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(onto.viewport(), &move);
        QDropEvent drop(point, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(onto.viewport(), &drop);
        // Whether the list accepted the move while hovering must agree with whether it took the
        // drop.
        EXPECT_EQ(move.isAccepted(), drop.isAccepted());
        return drop.isAccepted();
    }

    // Selects whole rows; an empty list leaves the view with nothing selected.
    void selectRows(const std::vector<int>& rows) {
        view.clearSelection();
        for (const int row : rows) {
            view.selectionModel()->select(model.index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    std::vector<int> selectedRows() const { return selection.selectedRows(); }

    // The written file's cells, decoded, as rows.
    std::vector<QStringList> writtenRows(const QString& path) {
        std::vector<QStringList> rows;
        for (const WorksheetCell& cell : worksheetCells(fileBytes(path))) {
            // A new row starts when a cell's row index equals the number of rows so far, so the
            // cells are expected in row order starting at 0. Text is decoded from Windows-1252.
            if (cell.row == static_cast<int>(rows.size())) {
                rows.emplace_back();
            }
            rows.back().append(win1252::toUnicode(cell.text));
        }
        return rows;
    }

    // Writes <name>.prf into Excel-Profile, making the folders first. The dialog reads the
    // profiles only when shown again.
    void writeProfileFile(const QString& name, const QByteArray& bytes) {
        QDir().mkpath(profilesFolder());
        QFile file(QDir(profilesFolder()).filePath(name + u".prf"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Chooses a drop-down entry as the user does.
    void chooseProfile(const QString& name) {
        const int index = profiles().findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        profiles().setCurrentIndex(index);
        // setCurrentIndex does not emit activated, the signal of a user's choice, so it is emitted
        // by hand.
        Q_EMIT profiles().activated(index);
    }

    QStringList profileEntries() {
        QStringList names;
        for (int i = 0; i < profiles().count(); ++i) {
            names.append(profiles().itemText(i));
        }
        return names;
    }

    std::vector<QString> messageTexts() const {
        std::vector<QString> texts;
        for (const ScriptedPrompts::Message& message : prompts.messages()) {
            texts.push_back(message.text);
        }
        return texts;
    }

    // Members are built in declaration order: the collection and the references into it, the model
    // and view the selection watches, the prompts and error handler, and the dialog last, since it
    // takes all of them.
    TestCollection testCollection;
    const QTemporaryDir& folder = testCollection.folder;
    const QString collection = testCollection.path();
    const QString programFolder = folder.filePath(u"programm"_s);
    const QString target = folder.filePath(u"Filme.xls"_s);
    Database& database = testCollection.database;
    QStandardItemModel model;
    QTableView view;
    // Maps a view row to the nummer in column 0 of the model.
    ExcelViewSelection selection{view,
                                 [this](int row) { return model.item(row, 0)->text().toInt(); }};
    ScriptedPrompts prompts;
    ErrorHandler errors{prompts};
    ExcelExportDialog dialog{database, selection, prompts, errors, programFolder};
};

TEST_F(ExcelExportDialogTest, OpensWithEveryFieldAvailableAndTheProfilesOfItsFolder) {
    // The dialog starts with every caption in Verfügbar, nothing in Verwendet, and only the none
    // entry among the profiles.
    EXPECT_EQ(dialog.objectName(), u"excelExportDialog"_s);
    EXPECT_EQ(dialog.windowTitle(), u"Excel-Export"_s);
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(entries(available()), excelFieldCaptions());
    EXPECT_TRUE(entries(used()).isEmpty());
    EXPECT_EQ(available().objectName(), u"availableList"_s);
    EXPECT_EQ(used().objectName(), u"usedList"_s);
    EXPECT_EQ(profileEntries(), QStringList{u"<< keines >>"_s});
    EXPECT_EQ(profiles().currentIndex(), 0);

    // Shown again, it starts afresh with the profiles there are now.
    writeProfileFile(u"Kurz"_s, "Titel\r\n");
    use({u"Titel"_s});
    fileName().setText(target);
    dialog.hide();
    dialog.show();
    EXPECT_EQ(entries(available()), excelFieldCaptions());
    EXPECT_TRUE(entries(used()).isEmpty());
    // Hiding and showing clears the file name and both lists and reads the profile folder again.
    EXPECT_TRUE(fileName().text().isEmpty());
    EXPECT_EQ(profileEntries(), QStringList({u"<< keines >>"_s, u"Kurz"_s}));
}

TEST_F(ExcelExportDialogTest, ExportChecksFieldsThenFileThenDataInThisOrder) {
    // The model is emptied so the third check, data, is the one that fails once fields and file
    // are set. Three Ok answers cover the three messages.
    model.removeRows(0, model.rowCount());
    for (int box = 0; box < 3; ++box) {
        prompts.answer(Answer::Ok);
    }
    click("exportFileLink");
    use({u"Titel"_s});
    click("exportFileLink");
    fileName().setText(target);
    click("exportFileLink");
    // Each click stops at the first check that fails, so the messages come in the order fields,
    // file, data.
    EXPECT_EQ(messageTexts(), (std::vector<QString>{kNoFields, kNoFile, kNoData}));
    for (const ScriptedPrompts::Message& message : prompts.messages()) {
        EXPECT_EQ(message.kind, MessageKind::Information);
        EXPECT_EQ(message.buttons, Buttons::Ok);
    }
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ExcelExportDialogTest, SeveralSelectedMediaAreExportedInListOrderAndTheDialogCloses) {
    use({u"Genre"_s, u"Titel"_s});
    fileName().setText(target);
    // Rows 2 and 0 are chosen in reverse; the export follows list order, Alien (row 0) before
    // Überfall (row 2).
    selectRows({2, 0});
    prompts.answer(Answer::Ok);
    click("exportFileLink");

    // A header row of captions, an empty row, then one row per medium in the order of the fields.
    EXPECT_EQ(writtenRows(target), (std::vector<QStringList>{{u"Genre"_s, u"Titel"_s},
                                                             {u""_s, u""_s},
                                                             {u"Horror"_s, u"Alien"_s},
                                                             {u"Krimi"_s, u"Überfall"_s}}));
    // Afterwards the same rows are selected, reported in ascending order.
    EXPECT_EQ(selectedRows(), (std::vector<int>{0, 2}));
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Information);
    EXPECT_EQ(prompts.lastText(), u"Ausführung erfolgreich abgeschlossen. Daten wurden nach \""_s +
                                      target + u"\" exportiert."_s);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ExcelExportDialogTest, AtMostOneSelectedExportsAllMediaAndPutsTheSelectionBack) {
    // One selected row or none both export all three media in list order.
    const struct { std::vector<int> selected; } cases[] = {{{1}}, {{}}};
    for (const auto& c : cases) {
        // Shown again because a successful export closes the dialog.
        dialog.show();
        use({u"Titel"_s});
        fileName().setText(target);
        selectRows(c.selected);
        prompts.answer(Answer::Ok);
        click("exportFileLink");
        const std::vector<QStringList> rows = writtenRows(target);
        // Header, empty row and three media make five rows.
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(rows[2], QStringList{u"Alien"_s});
        EXPECT_EQ(rows[3], QStringList{u"Brazil"_s});
        EXPECT_EQ(rows[4], QStringList{u"Überfall"_s});
        // The selection is put back as it was, including an empty one.
        EXPECT_EQ(selectedRows(), c.selected);
    }
}

TEST_F(ExcelExportDialogTest, AFileThatCannotBeWrittenGivesAnErrorAndTheDialogStays) {
    use({u"Titel"_s});
    // No file can be created in /proc, so writing fails.
    const QString unwritable = u"/proc/Filme.xls"_s;
    fileName().setText(unwritable);
    selectRows({1});
    prompts.answer(Answer::Ok);
    click("exportFileLink");
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(prompts.lastText(), kFailed);
    EXPECT_FALSE(QFile::exists(unwritable));
    EXPECT_TRUE(dialog.isVisible());
    // The task box can be used again after the failed export.
    EXPECT_TRUE(child<TaskBox>(dialog, "taskBox").isEnabled());
    EXPECT_EQ(selectedRows(), std::vector<int>{1});
}

TEST_F(ExcelExportDialogTest, TheOpenCollectionUnderAnyNameIsRefusedAndStaysWhole) {
    const QString link = folder.filePath(u"verweis.xls"_s);
    // A symbolic link and, below, a POSIX hard link give the open collection two more names. Each
    // must be refused as the same file, not merely by its path text.
    ASSERT_TRUE(QFile::link(collection, link));
    const QString hardLink = folder.filePath(u"zweiter-name.xls"_s);
    ASSERT_EQ(
        ::link(QFile::encodeName(collection).constData(), QFile::encodeName(hardLink).constData()),
        0);
    const QByteArray before = fileBytes(collection);
    use({u"Titel"_s});
    for (const QString& name : {collection, link, hardLink}) {
        fileName().setText(name);
        prompts.answer(Answer::Ok);
        click("exportFileLink");
        EXPECT_EQ(prompts.messages().back().kind, MessageKind::Information) << name.toStdString();
        EXPECT_EQ(prompts.lastText(),
                  u"Die aktuelle Datenbank kann nicht überschrieben werden. Bitte wählen Sie ein "
                  u"anderes Ausgabeziel."_s)
            << name.toStdString();
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_EQ(prompts.messages().size(), 3u);
    // The collection's bytes are unchanged after all three attempts.
    EXPECT_EQ(fileBytes(collection), before);
    // The symbolic link is still a link and has not been replaced by a written file.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST_F(ExcelExportDialogTest, AnEngineErrorIsShownAndLeavesNoFileAndTheSelectionAsItWas) {
    use({u"Titel"_s});
    fileName().setText(target);
    selectRows({2});
    // With the database closed, the export fails in the engine; the message is the engine's own,
    // not kFailed.
    database.close();
    prompts.answer(Answer::Ok);
    click("exportFileLink");
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Error);
    EXPECT_NE(prompts.lastText(), kFailed);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(child<TaskBox>(dialog, "taskBox").isEnabled());
    EXPECT_EQ(selectedRows(), std::vector<int>{2});
}

TEST_F(ExcelExportDialogTest, MoreMediaThanAWorksheetHoldsAreRefusedBeforeWriting) {
    // 65535 rows, one more than the 65534 media the message names; every row maps to nummer 1.
    // With no row selected, all rows count.
    QStandardItemModel many(65535, 1);
    for (int row = 0; row < many.rowCount(); ++row) {
        many.setItem(row, 0, new QStandardItem(u"1"_s));
    }
    view.setModel(&many);
    use({u"Titel"_s});
    fileName().setText(target);
    prompts.answer(Answer::Ok);
    click("exportFileLink");
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Information);
    EXPECT_TRUE(prompts.lastText().contains(u"65.534 Filme"_s));
    EXPECT_FALSE(QFile::exists(target));
    // Nothing was selected before, so nothing is selected after the refusal.
    EXPECT_TRUE(selectedRows().empty());
    // Puts the fixture's model back so the view no longer points at `many` once it is destroyed at
    // the end of the test.
    view.setModel(&model);
}

TEST_F(ExcelExportDialogTest, BrowsingAddsTheExtensionWhereTheNameHasNone) {
    const struct {
        std::optional<QString> chosen;
        QString shown;
    } cases[] = {
        {u"/daten/liste"_s, u"/daten/liste.xls"_s},
        {u"/daten/liste.xls"_s, u"/daten/liste.xls"_s},
        {u"/daten/liste.csv"_s, u"/daten/liste.csv"_s},
        {std::nullopt, u"/daten/liste.csv"_s},
    };
    for (const auto& c : cases) {
        if (c.chosen) {
            prompts.chooseFile(*c.chosen);
        } else {
            prompts.chooseFile(std::nullopt);
        }
        child<QToolButton>(dialog, "filenameeditButton").click();
        EXPECT_EQ(fileName().text(), c.shown);
    }
    ASSERT_EQ(prompts.fileRequests().size(), 4u);
    EXPECT_EQ(prompts.fileRequests()[0].title, u"Ziel für Export suchen"_s);
    // The filter is given as description|pattern pairs separated by |.
    EXPECT_EQ(prompts.fileRequests()[0].filter,
              u"Excel-Datei (*.xls)|*.xls|Alle Dateien (*.*)|*.*"_s);
}

TEST_F(ExcelExportDialogTest, DragAndDropMovesFieldsByTheListsRules) {
    // "Verfügbar" takes nothing from itself.
    EXPECT_FALSE(drag(available(), u"FSK"_s, available(), 0));
    EXPECT_EQ(entries(available()), excelFieldCaptions());

    // FSK goes to row 0, Titel dropped on row 0 goes before it, and Genre dropped past the end
    // goes last.
    EXPECT_TRUE(drag(available(), u"FSK"_s, used(), 0));
    EXPECT_TRUE(drag(available(), u"Titel"_s, used(), 0));
    EXPECT_TRUE(drag(available(), u"Genre"_s, used(), used().count()));
    EXPECT_EQ(entries(used()), QStringList({u"Titel"_s, u"FSK"_s, u"Genre"_s}));
    // Within "Verwendet": dropped on an entry, it goes before it.
    EXPECT_TRUE(drag(used(), u"Genre"_s, used(), 0));
    EXPECT_EQ(entries(used()), QStringList({u"Genre"_s, u"Titel"_s, u"FSK"_s}));
    EXPECT_TRUE(drag(used(), u"Titel"_s, available(), 1));
    EXPECT_EQ(entries(used()), QStringList({u"Genre"_s, u"FSK"_s}));
    EXPECT_EQ(entries(available()).mid(0, 3),
              QStringList({u"Darsteller"_s, u"Titel"_s, u"Regie"_s}));
    // Two captions are still in use, so 29 remain available.
    EXPECT_EQ(available().count(), 29);
}

TEST_F(ExcelExportDialogTest, TheKeyboardMovesFieldsToo) {
    use({u"Regie"_s, u"Titel"_s, u"Genre"_s});
    EXPECT_EQ(entries(used()), QStringList({u"Regie"_s, u"Titel"_s, u"Genre"_s}));
    EXPECT_FALSE(entries(available()).contains(u"Regie"_s));

    select(used(), u"Titel"_s);
    // Moves the current entry of Verwendet up one place; two moves down then take Titel from the
    // top to the bottom.
    child<QToolButton>(dialog, "ButtonNachOben").click();
    EXPECT_EQ(entries(used()), QStringList({u"Titel"_s, u"Regie"_s, u"Genre"_s}));
    child<QToolButton>(dialog, "ButtonNachUnten").click();
    child<QToolButton>(dialog, "ButtonNachUnten").click();
    EXPECT_EQ(entries(used()), QStringList({u"Regie"_s, u"Genre"_s, u"Titel"_s}));

    select(used(), u"Genre"_s);
    used().setFocus();
    // Delete in Verwendet sends the entry back to the end of Verfügbar.
    QTest::keyClick(&used(), Qt::Key_Delete);
    EXPECT_EQ(entries(used()), QStringList({u"Regie"_s, u"Titel"_s}));
    EXPECT_EQ(entries(available()).back(), u"Genre"_s);

    select(used(), u"Regie"_s);
    child<QToolButton>(dialog, "ButtonEntfernen").click();
    select(available(), u"FSK"_s);
    child<QToolButton>(dialog, "ButtonVerwenden").click();
    EXPECT_EQ(entries(used()), QStringList({u"Titel"_s, u"FSK"_s}));
    // Titel and FSK in use leave 29 available.
    EXPECT_EQ(entries(available()).size(), 29);
}

TEST_F(ExcelExportDialogTest, SavingAProfileAsksForANameAndBeforeOverwriting) {
    // Nothing to save: nothing happens.
    click("saveProfileLink");
    // With no fields in use, saving shows no message at all.
    EXPECT_TRUE(prompts.messages().empty());

    use({u"Titel"_s, u"Kostüme"_s});
    // With fields but no name typed, only the hint appears and no profile folder is made.
    prompts.answer(Answer::Ok);
    click("saveProfileLink");
    EXPECT_EQ(prompts.lastText(), kNewProfileHint);
    EXPECT_EQ(prompts.messages().back().kind, MessageKind::Information);
    EXPECT_FALSE(QDir(profilesFolder()).exists());

    profiles().setEditText(u"Übersicht"_s);
    prompts.answer(Answer::Ok);
    click("saveProfileLink");
    // The message names the new profile in capitals.
    EXPECT_EQ(prompts.lastText(), u"Die neue Profildatei ÜBERSICHT wurde erstellt."_s);
    const QString path = QDir(profilesFolder()).filePath(u"Übersicht.prf"_s);
    // One caption per line, each ended by CRLF, in Windows-1252: Kostüme is written with byte
    // 0xFC.
    EXPECT_EQ(fileBytes(path), QByteArray("Titel\r\nKost\xFCme\r\n"));
    EXPECT_EQ(profileEntries(), QStringList({u"<< keines >>"_s, u"Übersicht"_s}));

    // Again under the same name: asked first; Abort keeps the file.
    use({u"Genre"_s});
    // The same name again: a warning with Ok and Abort; Abort leaves the file as it was.
    prompts.answer(Answer::Abort);
    click("saveProfileLink");
    EXPECT_EQ(prompts.messages().back().kind, MessageKind::Warning);
    EXPECT_EQ(prompts.messages().back().buttons, Buttons::OkAbort);
    EXPECT_EQ(prompts.lastText(),
              u"Der gewählte Name ist bereits vergeben. Diese Operation wird "
              u"deshalb die bestehende Profildatei überschreiben."_s);
    EXPECT_EQ(fileBytes(path), QByteArray("Titel\r\nKost\xFCme\r\n"));

    // Two Ok answers, one for the overwrite warning and one for the created message.
    prompts.answer(Answer::Ok);
    prompts.answer(Answer::Ok);
    click("saveProfileLink");
    EXPECT_EQ(fileBytes(path), QByteArray("Titel\r\nKost\xFCme\r\nGenre\r\n"));
    EXPECT_EQ(prompts.lastText(), u"Die neue Profildatei ÜBERSICHT wurde erstellt."_s);
    EXPECT_EQ(profileEntries(), QStringList({u"<< keines >>"_s, u"Übersicht"_s}));
    // Five in all: hint, created, warning answered Abort, warning answered Ok, created.
    EXPECT_EQ(prompts.messages().size(), 5u);
}

TEST_F(ExcelExportDialogTest, AProfileNameThatLeadsOutOfItsFolderIsRefusedAndNothingWritten) {
    use({u"Titel"_s});
    for (const QString& name :
         {u"../../Ausbruch"_s, u"Ordner/Profil"_s, u"..\\Ausbruch"_s, u"Zeile\nZwei"_s, u"   "_s}) {
        profiles().setEditText(name);
        prompts.answer(Answer::Ok);
        click("saveProfileLink");
        ASSERT_FALSE(prompts.messages().empty()) << name.toStdString();
        EXPECT_EQ(prompts.messages().back().kind, MessageKind::Error) << name.toStdString();
        EXPECT_EQ(prompts.lastText(), typedFileNameFault(name)) << name.toStdString();
    }
    // The last name, only spaces, gets the blank-name text; the first, ../../Ausbruch, gets the
    // forbidden-characters text.
    EXPECT_EQ(prompts.lastText(),
              u"Der Name darf nicht leer sein oder nur aus Leerzeichen bestehen."_s);
    EXPECT_EQ(prompts.messages().front().text,
              u"Der Name darf die Zeichen / und \\ sowie .. und Steuerzeichen nicht enthalten."_s);
    // No .prf file, hidden or not, anywhere below the temporary folder.
    QDirIterator written(folder.path(), {u"*.prf"_s}, QDir::Files | QDir::Hidden,
                         QDirIterator::Subdirectories);
    // gtest streams the message only on failure, so next() runs only when a file was found.
    EXPECT_FALSE(written.hasNext()) << written.next().toStdString();
    EXPECT_FALSE(QDir(profilesFolder()).exists());
    EXPECT_EQ(profileEntries(), QStringList{u"<< keines >>"_s});
}

TEST_F(ExcelExportDialogTest, AProfileFolderThatCannotBeMadeIsAnError) {
    // Its program folder path is a plain file created below, so no Excel-Profile folder can be
    // made under it.
    ExcelExportDialog blocked{database, selection, prompts, errors, target};
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    blocked.show();
    select(blocked.availableFields(), u"Titel"_s);
    child<QToolButton>(blocked, "ButtonVerwenden").click();
    child<QComboBox>(blocked, "profilePicker").setEditText(u"Kurz"_s);
    prompts.answer(Answer::Ok);
    child<QAbstractButton>(blocked, "saveProfileLink").click();
    EXPECT_EQ(prompts.messages().back().kind, MessageKind::Error);
    EXPECT_EQ(prompts.lastText(),
              u"Fehler beim Erstellen des Ordners zum Speichern der Profile."_s);
}

TEST_F(ExcelExportDialogTest, LoadingAProfileFillsBothListsAndNoneResets) {
    // Blank lines are skipped and surrounding spaces trimmed; CR, LF and CRLF all end a line, and
    // an unknown caption is kept as written.
    writeProfileFile(u"Kurz"_s, "Titel\r\n\r\n  genre \rLieblingsfeld\n");
    dialog.hide();
    dialog.show();
    chooseProfile(u"Kurz"_s);
    EXPECT_EQ(entries(used()), QStringList({u"Titel"_s, u"genre"_s, u"Lieblingsfeld"_s}));
    QStringList left = excelProfileFieldCaptions();
    left.removeOne(u"Titel"_s);
    // The typed "genre" removes Genre from Verfügbar, so captions match regardless of case.
    left.removeOne(u"Genre"_s);
    EXPECT_EQ(entries(available()), left);
    // After a profile is loaded, Verfügbar follows excelProfileFieldCaptions, where Beschreibung
    // comes second.
    EXPECT_EQ(entries(available()).mid(0, 3),
              QStringList({u"Darsteller"_s, u"Beschreibung"_s, u"Regie"_s}));

    // A file gone meanwhile changes nothing.
    QFile::remove(QDir(profilesFolder()).filePath(u"Kurz.prf"_s));
    chooseProfile(u"Kurz"_s);
    // With the file gone, choosing the profile again leaves the loaded fields in place.
    EXPECT_EQ(entries(used()).size(), 3);

    // The none entry empties Verwendet, restores every caption and rereads the profiles, finding
    // none left.
    chooseProfile(u"<< keines >>"_s);
    EXPECT_TRUE(entries(used()).isEmpty());
    EXPECT_EQ(entries(available()), excelFieldCaptions());
    EXPECT_EQ(profileEntries(), QStringList{u"<< keines >>"_s});
}

TEST_F(ExcelExportDialogTest, DeletingAProfileAsksAndResetsTheDialog) {
    writeProfileFile(u"Kurz"_s, "Titel\r\n");
    dialog.hide();
    dialog.show();
    // With no profile chosen, deleting only asks for one to be picked first.
    prompts.answer(Answer::Ok);
    click("deleteProfileLink");
    EXPECT_EQ(prompts.lastText(),
              u"Bitte wählen Sie zunächst im Feld \"Vorhandene Profile\" ein "
              u"gültiges Profil aus."_s);
    EXPECT_EQ(prompts.messages().back().kind, MessageKind::Information);

    chooseProfile(u"Kurz"_s);
    // Abort keeps the file and the loaded fields.
    prompts.answer(Answer::Abort);
    click("deleteProfileLink");
    EXPECT_EQ(prompts.lastText(), u"Das aktuell gewählte Profil KURZ wird gelöscht."_s);
    EXPECT_EQ(prompts.messages().back().buttons, Buttons::OkAbort);
    EXPECT_TRUE(QFile::exists(QDir(profilesFolder()).filePath(u"Kurz.prf"_s)));
    EXPECT_EQ(entries(used()), QStringList{u"Titel"_s});

    prompts.answer(Answer::Ok);
    click("deleteProfileLink");
    EXPECT_FALSE(QFile::exists(QDir(profilesFolder()).filePath(u"Kurz.prf"_s)));
    EXPECT_EQ(profileEntries(), QStringList{u"<< keines >>"_s});
    EXPECT_TRUE(entries(used()).isEmpty());
    // Three messages: the hint, the aborted question and the confirmed one.
    EXPECT_EQ(prompts.messages().size(), 3u);
}

TEST_F(ExcelExportDialogTest, EveryControlIsReachableByKeyboardAndNamed) {
    QStringList unnamed;
    QSet<QWidget*> focusable;
    // Every visible widget that Tab can reach must be named, by an accessible name, a label buddy
    // or, for a button, its text.
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&dialog) || (widget->focusPolicy() & Qt::TabFocus) == 0 ||
            // The edit field of the drop-down is named with the drop-down.
            qobject_cast<QComboBox*>(widget->parentWidget()) != nullptr) {
            continue;
        }
        focusable.insert(widget);
        bool labelled = !widget->accessibleName().isEmpty();
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            labelled = labelled || label->buddy() == widget;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            labelled = labelled || !button->text().isEmpty();
        }
        if (!labelled) {
            unnamed.append(widget->objectName() + u" "_s + widget->metaObject()->className());
        }
    }
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u", "_s).toStdString();
    // These controls must be among those Tab reaches.
    for (const char* name : {"availableList", "usedList", "profilePicker", "filenameedit",
                             "filenameeditButton", "saveProfileLink", "deleteProfileLink",
                             "closeLink", "exportFileLink", "ButtonVerwenden"}) {
        EXPECT_TRUE(focusable.contains(&child<QWidget>(dialog, name))) << name;
    }
}

TEST_F(ExcelExportDialogTest, TheTaskBoxStandsLeftOfTheListsAndTheFileFieldsBelowThem) {
    // The dialog opens at a fixed size of 578 by 280.
    EXPECT_EQ(dialog.size(), QSize(578, 280));
    const QWidget& tasks = child<QWidget>(dialog, "taskBox");
    const QWidget& group = child<QWidget>(dialog, "fieldGroup");
    EXPECT_LT(tasks.geometry().right(), group.geometry().left());
    // Verwendet stands left of Verfügbar.
    EXPECT_LT(used().mapTo(&dialog, QPoint()).x(), available().mapTo(&dialog, QPoint()).x());
    EXPECT_LT(group.geometry().bottom(), fileName().mapTo(&dialog, QPoint()).y());
    // The right edge of the file field stays inside the dialog.
    EXPECT_LE(fileName().mapTo(&dialog, QPoint(fileName().width(), 0)).x(), dialog.width());
}

}  // namespace
