#pragma once

#include <QString>
#include <optional>

// The path an entry named `name` (already checked by entryname::isSafe) is written to inside
// `installFolder`, or nothing when the path would lead outside the folder through a symbolic
// link: a linked subfolder, or a link in the file's own place whose target lies outside (a
// replacing write would follow it).
std::optional<QString> installTarget(const QString& installFolder, const QString& name);
