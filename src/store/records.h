#pragma once

#include "collectiontables.h"
#include "visiblenumbers.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <span>
#include <vector>

class Database;

// Record access shared by the windows.

// The single-record statement of a medium ("select *from haupt where nummer = 7").
QStringList singleMediumStatement(const QString& table, int nummer);

// The internal key for a new medium: the highest nummer + 1, or 1 for an empty collection.
int nextInternalKey(Database& database);

// The status bar text "Datenbank: <n> Filme vorhanden" for the open statement of haupt.
QString totalMoviesText(int count);

// Deletes the media with their subtitle and audio rows and releases their visible numbers,
// with one statement per table for a few hundred media at a time.
void deleteMediaRecords(Database& database, std::span<const int> nummers, VisibleNumbers& numbers);

// A column of `haupt` and the text it is set to.
struct ColumnText {
    QString column;
    QString text;
};

// The same texts set in the `haupt` rows of many media: converted once as a field converts the
// text it is set to (cut to the column's width), then written a group of media at a time.
class MediaTextsUpdate {
public:
    // Throws DbError for a column `haupt` does not have or a text the column cannot take.
    MediaTextsUpdate(Database& database, const std::vector<ColumnText>& texts);

    // The texts as the columns keep them, in the order given.
    const QStringList& stored() const { return stored_; }
    // Sets the texts in the rows of the media, with one statement for a few hundred of them.
    void write(std::span<const int> nummers);

private:
    Database& database_;
    QString assignments_;
    QVariantList values_;
    QStringList stored_;
};
