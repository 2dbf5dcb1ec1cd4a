#pragma once

#include "columnlayout.h"

#include <vector>

// The two lists of the view setup: the fields not shown ("Verfügbar") and the shown columns in
// their order ("Vorhanden"). An entry keeps its width; a field not shown yet has width 0.
struct ViewSetupLists {
    std::vector<ListColumn> available;
    std::vector<ListColumn> shown;
};

// The lists for the list's current columns: every field the list offers that is not shown, in
// the order the fields are offered, and the shown columns with their widths.
ViewSetupLists viewSetupLists(const ColumnLayout& current);

// The title and the number always stay shown.
bool mayLeaveShown(MediumField field);

// Whether the shown fields are the ones the window opened with, in the same order.
bool isLayoutUnchanged(const std::vector<MediumField>& snapshot,
                       const std::vector<ListColumn>& shown);

// The list's columns after the setup: a new column gets the default width.
ColumnLayout appliedLayout(const std::vector<ListColumn>& shown);
