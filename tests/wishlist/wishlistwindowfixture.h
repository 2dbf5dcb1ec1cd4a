/*
 * Gives each wish-list window test its own TestCollection database, a wunschliste Table on it,
 * scripted prompts, an error handler reporting through them and test online services. Rows are put
 * in with store() before open() builds and shows the window. The other helpers then find the
 * window's named children, select rows, type text and read back shown rows and stored entries.
 */
#pragma once

#include "database.h"
#include "errorhandler.h"
#include "namedchild.h"
#include "scriptedprompts.h"
#include "table.h"
#include "testcollection.h"
#include "testonlineservices.h"
#include "wishlistentries.h"
#include "wishlistwindow.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <memory>

inline const QString kAddMode = QStringLiteral("Neu hinzufügen");
inline const QString kEditMode = QStringLiteral("Infos ändern");

// A wish-list window on a collection of its own, with the online services at `baseAddress`
// (offline when empty).
class WishListWindowTest : public testing::Test {
protected:
    explicit WishListWindowTest(const QString& baseAddress = QString()) : online(baseAddress) {}

    // Stores an entry before the window reads the list.
    void store(int nummer, const char* titel, const char* releasedatum, double preis,
               const char* kauflink = "", const char* internetlink = "") {
        // Values are bound to the placeholders, so titles with quotes go in as they are.
        database.execSQL(QStringLiteral("INSERT INTO wunschliste (nummer, titel, releasedatum, "
                                        "preis, kauflink, internetlink) VALUES (?, ?, ?, ?, ?, ?)"),
                         {nummer, QString::fromUtf8(titel), QString::fromUtf8(releasedatum), preis,
                          QString::fromUtf8(kauflink), QString::fromUtf8(internetlink)});
    }

    WishListWindow& open() {
        window = std::make_unique<WishListWindow>(wunschliste, prompts, errors, online.services(),
                                                  QString());
        // Shown so that isVisible() on its children can report true; a child of a hidden window
        // never counts as visible.
        window->show();
        return *window;
    }

    std::vector<WishListEntry> stored() {
        // A Table of its own on the same database, so the stored rows are read independently of
        // the window's table.
        Table reader(database);
        return readWishList(reader, QStringLiteral("nummer"));
    }

    QLineEdit& field(const char* name) { return child<QLineEdit>(*window, name); }
    QLabel& mode() { return child<QLabel>(*window, "modeLine"); }
    QAbstractButton& link(const char* name) { return child<QAbstractButton>(*window, name); }
    QWidget& buyPicture() { return child<QWidget>(*window, "amazonkaufen"); }

    // Each row's cells joined by "|", hidden columns included.
    QStringList rows() {
        QTableWidget& list = window->list();
        QStringList texts;
        for (int row = 0; row < list.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < list.columnCount(); ++column) {
                cells << list.item(row, column)->text();
            }
            texts << cells.join(QLatin1Char('|'));
        }
        return texts;
    }

    void select(std::initializer_list<int> rows) {
        QTableWidget& list = window->list();
        // Clearing first makes the given rows the whole selection; an empty list leaves nothing
        // selected.
        list.clearSelection();
        for (const int row : rows) {
            // Column 1 with the Rows flag selects the whole row through the selection model, as a
            // click would.
            list.selectionModel()->select(list.model()->index(row, 1),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    void type(const char* name, const char* text) { field(name).setText(QString::fromUtf8(text)); }

    TestCollection collection;
    Database& database = collection.database;
    Table wunschliste{database};
    ScriptedPrompts prompts;
    ErrorHandler errors{prompts};
    TestOnlineServices online;
    // Declared last and so destroyed first, before the table, prompts and error handler it was
    // given.
    std::unique_ptr<WishListWindow> window;
};
