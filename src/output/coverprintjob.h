#pragma once

#include "printmodule.h"

class QImage;
class QPagedPaintDevice;

// The kinds of box a cover is printed for, in the order the print dialog offers them.
enum class CoverTarget { DvdAmaray = 0, CdFront = 1, CdBack = 2 };

inline constexpr int kCoverTargetCount = 3;

// Where the cover stands on the landscape page: left, top, right and bottom in whole
// millimetres from the top left of the printable area.
struct CoverRectangle {
    int left;
    int top;
    int right;
    int bottom;
};

CoverRectangle coverRectangle(CoverTarget target);

// Prints the picture as one landscape page titled "Zelluvo CoverPrint", stretched into the
// target's rectangle with a thin frame around it. False when the device cannot start the job.
bool printCover(QPagedPaintDevice& device, const JobTitleSetter& setJobTitle, const QImage& picture,
                CoverTarget target);
