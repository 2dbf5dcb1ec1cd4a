#pragma once

#include <QString>

struct MediumRecord;

// How the info panel's heading gives the visible number: as stored after a selection, or with
// leading zeros up to three digits after the edit dialog refreshed the panel.
enum class HeadingNumber { AsStored, ThreeDigits };

// The heading and the four info lines of the info panel.
struct PanelTexts {
    QString heading;
    QString type;
    QString pictureFormat;
    QString audioLanguages;
    QString subtitleLanguages;

    bool operator==(const PanelTexts&) const = default;
};

// What the panel reads while it shows no medium.
PanelTexts emptyPanelTexts();

// What the panel reads for a medium.
PanelTexts panelTexts(const MediumRecord& medium, HeadingNumber number);
