#pragma once

#include "listprint.h"

#include <QString>
#include <QStringList>
#include <optional>

// Profiles of the print layout window: one setting a line, "Name=Wert", in Windows-1252 with
// CR LF line ends. Lines that name no setting or carry a value it cannot take are skipped, so a
// damaged file still gives what it holds.

QStringList printLayoutLines(const ListPrintOptions& options);
// The defaults with every readable line of the profile applied.
ListPrintOptions printLayoutFromLines(const QStringList& lines);

// Nothing when the file cannot be read.
std::optional<ListPrintOptions> readPrintLayoutProfile(const QString& path);
// Writes the whole file or, on failure, leaves any earlier file of that name as it was.
bool writePrintLayoutProfile(const QString& path, const ListPrintOptions& options);
