/*
 * Prints a cover picture on one landscape page for a chosen kind of box. coverRectangle looks up
 * the box's rectangle in a fixed table by the enum's value, and printCover starts the job through
 * PrintModule, stretches the picture into that rectangle and frames it.
 */
#include "coverprintjob.h"

#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <array>

namespace {

// A DVD box's wrap-around cover, a CD case's booklet front and its inlay behind the tray.
constexpr std::array<CoverRectangle, kCoverTargetCount> kRectangles{{
    {10, 10, 283, 194},
    {10, 10, 132, 131},
    {10, 10, 161, 128},
}};

}  // namespace

CoverRectangle coverRectangle(CoverTarget target) {
    // at() throws std::out_of_range for a target outside 0 to 2, such as a cast 3.
    return kRectangles.at(static_cast<std::size_t>(target));
}

bool printCover(QPagedPaintDevice& device, const JobTitleSetter& setJobTitle, const QImage& picture,
                CoverTarget target) {
    PrintModule module(device, setJobTitle);
    device.setPageOrientation(QPageLayout::Landscape);
    if (!module.begin(QStringLiteral("Zelluvo CoverPrint"))) {
        return false;
    }
    const CoverRectangle place = coverRectangle(target);
    module.setBrush(Qt::white, Qt::NoBrush);
    module.printGraph(place.left, place.top, place.right, place.bottom, picture);
    module.drawRect(place.left, place.top, place.right, place.bottom);
    module.end();
    return true;
}
