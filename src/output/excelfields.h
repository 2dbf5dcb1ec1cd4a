#pragma once

#include <QStringList>

// The field captions the Excel export offers, and how a profile splits them into the fields it
// uses and those left available.

// The captions of every field of a medium, in the order the dialog offers them when it opens.
const QStringList& excelFieldCaptions();
// The same captions in the order a loaded profile leaves them, "Beschreibung" before "Regie".
const QStringList& excelProfileFieldCaptions();

struct ExcelFieldLists {
    QStringList used;
    QStringList available;

    bool operator==(const ExcelFieldLists&) const = default;
};

// The lists after loading a profile: each of its captions is used in turn and leaves the
// available ones (whole caption, any case), a caption that names no available field is used
// all the same.
ExcelFieldLists fieldListsOfProfile(const QStringList& profileCaptions);
