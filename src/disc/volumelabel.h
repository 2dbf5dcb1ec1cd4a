#pragma once

#include <QString>

// Where udev keeps a link named after each labelled volume, pointing to its device.
inline const QString kLabelFolder = QStringLiteral("/dev/disk/by-label");

// The label of the volume on `device`: the name of the link in `labelFolder` that points to the
// device, with udev's escapes (\x20 for a blank) undone; empty when no link points there.
QString volumeLabel(const QString& device, const QString& labelFolder = kLabelFolder);
