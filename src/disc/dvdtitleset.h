#pragma once

#include <QString>
#include <optional>

// The VTS_nn_0.IFO of the title set holding the main feature below a folder the user chose or
// a drive root: the DVD files lie in the folder itself or in its VIDEO_TS subfolder. The main
// feature is the title set with the most bytes of title VOBs (the lower number on a tie); when
// no title set has any, the path names VTS_00_0.IFO, which does not exist, so that reading it
// reports the missing file. Nothing when the folder holds no DVD files. Names are matched
// without regard to case; the VOB files are only listed, never opened.
std::optional<QString> FindMainTitleSet(const QString& folder);
