#pragma once

#include <QString>

// The disc's name from the text data of its VIDEO_TS.IFO: at most 30 characters, empty when
// the disc carries none. Throws DiscReadError when the file cannot be opened or ends before
// the text data it points to.
QString ReadDVDGeneralName(const QString& videoManagerPath);
