/*
 * Checks that chooseFolder passes its start folder to the prompts only when that folder exists,
 * and returns the folder the user picks, or nothing on cancel. Three answers are queued and used
 * in order, one per call.
 */
#include "folderchooser.h"
#include "scriptedprompts.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

TEST(FolderChooser, OpensAtAnExistingFolderOnly) {
    QTemporaryDir folder;
    const QString gone = folder.filePath(QStringLiteral("gelöscht"));
    ScriptedPrompts prompts;
    prompts.chooseFolderAnswer(folder.path());
    prompts.chooseFolderAnswer(std::nullopt);
    prompts.chooseFolderAnswer(QStringLiteral("/mnt/dvd"));

    EXPECT_EQ(chooseFolder(prompts, QStringLiteral("Ordner suchen"), folder.path()), folder.path());
    // "gone" was never created, so the prompt opens with an empty start path; the second queued
    // answer is a cancel.
    EXPECT_EQ(chooseFolder(prompts, QStringLiteral("Ordner suchen"), gone), std::nullopt);
    EXPECT_EQ(chooseFolder(prompts, QStringLiteral("DVD-Quelle suchen")),
              QStringLiteral("/mnt/dvd"));

    EXPECT_EQ(prompts.folderTitles(),
              (QStringList{QStringLiteral("Ordner suchen"), QStringLiteral("Ordner suchen"),
                           QStringLiteral("DVD-Quelle suchen")}));
    EXPECT_EQ(prompts.folderStarts(), (QStringList{folder.path(), QString(), QString()}));
}
