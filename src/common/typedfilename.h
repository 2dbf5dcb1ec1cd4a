#pragma once

#include <QString>
#include <optional>

class Prompts;

// A name the user types for a file the program keeps in a folder of its own, such as an export
// profile. It must stay a name inside that folder: no path separators, no "..", no control
// characters, not blank. A path picked in a file dialog is no such name.

// What is wrong with the name, as a German sentence for the user; nothing when it can be used.
std::optional<QString> typedFileNameFault(const QString& name);

// Tells the user in an error box what is wrong with the name and returns true; returns false,
// asking nothing, when the name can be used.
bool refuseTypedFileName(const QString& name, Prompts& prompts);
