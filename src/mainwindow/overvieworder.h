#pragma once

#include "loans.h"

#include <QString>
#include <optional>

// The order of the lending overview after a click on one of its column captions; nothing for a
// caption the overview does not have.
std::optional<LentOrder> overviewOrderOf(const QString& caption);
