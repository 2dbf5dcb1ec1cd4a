#pragma once

#include "fakemounttable.h"
#include "fixedclock.h"
#include "namedchild.h"
#include "program.h"
#include "recordingurlopener.h"
#include "scriptedprompts.h"
#include "settings.h"
#include "testcollection.h"
#include "testfiles.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <memory>

class EditDialog;
class MainWindow;

// A registered collection with three media, settings in their own file, and the program
// started on them by start().
class MainWindowFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void setSetting(const char* name, const QString& value);
    // Starts the program; the test fails when it does not start.
    MainWindow& start(const QStringList& arguments = {});
    // Starts the program and shows the main window.
    MainWindow& startShown();
    // Closes the main window as the user would.
    void closeWindow();
    // Selects exactly these rows of the collection list (three media: Alien, Heat, Matrix).
    void selectRows(const std::vector<int>& rows);
    // Saves the edit dialog with Strg+S and confirms its question whether to save.
    static void saveConfirmed(EditDialog& dialog);
    QString setting(const char* name) const;

    QTemporaryDir folder;
    const QString collectionPath = folder.filePath(QStringLiteral("movies.mdb"));
    const QString programFolder = folder.filePath(QStringLiteral("programm"));
    const QString settingsPath = folder.filePath(QStringLiteral("Zelluvo.conf"));
    std::unique_ptr<Settings> settings;
    ScriptedPrompts prompts;
    // Empty until a test mounts something.
    FakeMountTable mounts;
    // Keeps the addresses the program would open in the browser.
    RecordingUrlOpener browser;
    // The day the program stamps new and lent media with.
    FixedClock clock{QDate(2024, 3, 9)};
    std::unique_ptr<Program> program;
};
