#pragma once

#include "recordvalues.h"

#include <QByteArray>
#include <QDate>
#include <QString>

class Database;
class VisibleNumbers;

// Whether haupt holds a medium with this title, compared as the database compares texts (case
// does not count). The title travels as a bound value, so quotes in it are just characters.
bool titleExists(Database& database, const QString& titel);

// A new medium as the add dialog stores it.
struct NewMedium {
    int nummer = 0;
    const CheckedRecord& record;
    // The picture file of the cover with its thumbnail as JPEG; an empty path stores no cover.
    QString coverPath;
    QByteArray thumbnail;
    QDate entered;
};

// Appends the haupt row and the track rows of a new medium, all of them or, when any step
// fails, none, and registers its visible number. Returns how many media the collection holds
// afterwards.
int appendMedium(Database& database, VisibleNumbers& numbers, const NewMedium& medium);
