#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

// The total size in bytes of the volume that holds a path, or nothing when the system cannot
// tell. Tests hand in their own to choose the size.
using VolumeSizeQuery = std::function<std::optional<std::uint64_t>(const QString& path)>;

// The system's answer, from statvfs.
std::optional<std::uint64_t> systemVolumeSize(const QString& path);
