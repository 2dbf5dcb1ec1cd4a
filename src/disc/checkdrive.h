#pragma once

#include <QString>

// Whether the volume mounted at `mountPoint` holds a readable medium: the system gives its size.
// Asks the mounted file system only and never opens the device, so an empty drive cannot make
// it wait.
bool checkdrive(const QString& mountPoint);
