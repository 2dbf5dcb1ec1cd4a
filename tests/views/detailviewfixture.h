#pragma once

#include "coverviewer.h"
#include "detailview.h"
#include "namedchild.h"
#include "scriptedprompts.h"
#include "testcollection.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QLabel>
#include <QSize>
#include <QString>
#include <QTimer>

// A collection with the detail view on it, and the means to store media for it.
class DetailViewTest : public ::testing::Test {
protected:
    // Stores a medium with visible number `nummer` + 100 and the given columns of haupt.
    void storeMedium(int nummer, const MediumValues& fields);
    void addAudio(int nummer, const QString& sprache, const QString& tonformat);
    void addSubtitle(int nummer, const QString& sprache);
    // A medium with every part of the view filled: long cast, extras, comment, tracks, a cover.
    void storeRichMedium(int nummer);
    // Fills the view with the medium and shows it without a modal loop of its own.
    void open(int nummer, const QString& coverFolder = QString());

    QString text(const char* name) { return child<QLabel>(view, name).text(); }
    bool shown(const char* name) { return child<QWidget>(view, name).isVisibleTo(&view); }

    TestCollection collection;
    ScriptedPrompts prompts;
    CoverViewer viewer{prompts};
    DetailView view{collection.database, collection.tables, viewer};
};

// Lets a running timer fire now, as its interval running out would.
void fire(QTimer& timer);
