#pragma once

#include "columnlayout.h"
#include "listorder.h"

#include <QString>

class Settings;

// What the main window takes from the settings when it starts.
struct StartupSettings {
    ColumnLayout layout;
    bool diskomat = true;            // "Diskomat": offer new discs for entry
    bool extendedCastInfos = false;  // "Erweiterte Darsteller-Infos"
    ListOrder order;                 // of the collection list
    QString coverFolder;             // fallback folder for covers; empty when there is none
};

StartupSettings readStartupSettings(const Settings& settings);

// What the main window leaves in the settings when it closes.
struct ClosingSettings {
    std::vector<ListColumn> columns;
    bool diskomat = true;
    bool extendedCastInfos = false;
    ListOrder order;
};

void writeClosingSettings(Settings& settings, const ClosingSettings& closing);
