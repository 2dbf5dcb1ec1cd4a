#pragma once

#include <QString>

// A version text such as "2.25" as a decimal number, with "." as the decimal point. An empty
// text counts as 0, and so does one that is no number at all, so that a damaged "Version"
// setting cannot keep an update from being installed.
double versionNumber(const QString& text);

// Whether the installed version is the carried one or newer, so that installing is not needed.
bool isUpToDate(const QString& installedVersion, const QString& carriedVersion);
