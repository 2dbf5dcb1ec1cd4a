#pragma once

#include <QString>

// The warning before deleting `count` selected media.
QString deleteWarningText(int count);
