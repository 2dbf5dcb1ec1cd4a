#pragma once

#include "coverviewer.h"
#include "detailview.h"
#include "editingcollection.h"
#include "scriptedprompts.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QLabel>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A collection with the detail view on it, and the means to store media for it.
class DetailViewTest : public ::testing::Test {
protected:
    using Fields = std::vector<std::pair<QString, QVariant>>;

    // Stores a medium with visible number `nummer` + 100 and the given columns of haupt.
    void storeMedium(int nummer, const Fields& fields);
    void addAudio(int nummer, const QString& sprache, const QString& tonformat);
    void addSubtitle(int nummer, const QString& sprache);
    // A medium with every part of the view filled: long cast, extras, comment, tracks, a cover.
    void storeRichMedium(int nummer);
    // Fills the view with the medium and shows it without a modal loop of its own.
    void open(int nummer, const QString& coverFolder = QString());

    template <typename T = QLabel>
    T& child(const char* name) {
        T* found = view.findChild<T*>(QString::fromLatin1(name));
        if (found == nullptr) {
            throw std::runtime_error(std::string("no control ") + name);
        }
        return *found;
    }
    QString text(const char* name) { return child(name).text(); }
    bool shown(const char* name) { return child<QWidget>(name).isVisibleTo(&view); }

    EditingCollection collection;
    ScriptedPrompts prompts;
    CoverViewer viewer{prompts};
    DetailView view{collection.tables, viewer};
};

// Lets a running timer fire now, as its interval running out would.
void fire(QTimer& timer);
