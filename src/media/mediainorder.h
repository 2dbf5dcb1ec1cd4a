#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class Database;

// Stored values of chosen columns of "haupt" for media given by their nummer, in that order:
// for the outputs of the list, which show the media as the list does. The media are read a
// group at a time, so that neither a statement per medium nor the whole collection is held.
class MediaInOrder {
public:
    MediaInOrder(Database& database, const QStringList& columns, std::vector<int> nummers);

    // Moves to the next of the media, to the first at the first call; false after the last.
    bool next();

    // Whether the current medium is still stored; one that is not has only empty values.
    bool isStored() const { return current_ != nullptr; }
    // The value of the column at `column` of the chosen ones, as a field reads it as text: ""
    // for NULL, a date as "dd.MM.yyyy".
    QString text(int column) const;

private:
    void readGroupFrom(std::size_t first);

    Database& database_;
    QString select_;
    int columnCount_;
    std::vector<int> nummers_;
    std::size_t position_ = 0;
    bool started_ = false;
    std::size_t groupEnd_ = 0;
    // The texts of each medium of the group read last, by nummer.
    QHash<int, QStringList> group_;
    const QStringList* current_ = nullptr;
};
