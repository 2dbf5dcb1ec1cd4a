#pragma once

#include <QString>

// The VIDEO_TS folder at the root of a volume, whatever case the file system shows its name
// in (an ISO 9660 volume may show "video_ts"); empty when the root has none.
QString findVideoTs(const QString& root);

// The disc's VIDEO_TS.IFO inside that folder, in the case the folder holds it; the upper-case
// name when it holds none, so that reading it reports the missing file.
QString videoManagerFile(const QString& videoTs);
