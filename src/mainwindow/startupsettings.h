#pragma once

#include "columnlayout.h"

#include <QString>

class Settings;

// What the main window takes from the settings when it starts.
struct StartupSettings {
    ColumnLayout layout;
    bool diskomat = true;            // "Diskomat": offer new discs for entry
    bool extendedCastInfos = false;  // "Erweiterte Darsteller-Infos"
    QString orderingLine;            // of the collection list's statement
    QString coverFolder;             // fallback folder for covers; empty when there is none
};

StartupSettings readStartupSettings(const Settings& settings);

// What the main window leaves in the settings when it closes.
struct ClosingSettings {
    std::vector<ListColumn> columns;
    bool diskomat = true;
    bool extendedCastInfos = false;
    QString hauptStatement;  // the text of the list's statement, for the sort order
};

void writeClosingSettings(Settings& settings, const ClosingSettings& closing);
