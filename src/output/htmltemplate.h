#pragma once

#include <QStringList>

// The page the HTML export fills: head, a header row, one data row to repeat for every medium,
// and the foot. Placeholders are "%%" + key + "%%%"; the line "%%REPEAT_NEXT-10%%%" repeats
// the ten lines of the data row above it for the next medium.
QStringList builtInHtmlTemplate();
