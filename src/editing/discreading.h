#pragma once

#include "fieldchecks.h"

#include <QString>

class Prompts;
class RecordForm;

// How a record dialog's "Einlesen" goes: which dialog reads, the folder to read without asking
// (empty: the user chooses it), and whether a folder without DVD files is worth a warning.
struct DiscReadRequest {
    RecordDialog dialog = RecordDialog::Add;
    QString presetFolder;
    bool warnWithoutDisc = true;
};

enum class DiscReadOutcome {
    Read,       // the form shows the disc's values
    Cancelled,  // the user chose no folder
    NoDisc,     // the folder holds no DVD files
    Failed,     // a file could not be read; the reason has been shown
};

// "Einlesen": finds the main title set below the folder and shows its tracks, running time,
// picture and disc type in the form. Only a complete read changes the form; a file that cannot
// be read is reported with the system's reason.
DiscReadOutcome readDiscIntoForm(RecordForm& form, Prompts& prompts,
                                 const DiscReadRequest& request);
