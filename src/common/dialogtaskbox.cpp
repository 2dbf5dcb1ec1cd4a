/*
 * Builds the dialogs' task box: each section's heading with its links in the given order and a gap
 * after each section, then a closing "Fenster" section. It returns the box with pointers to its
 * links so that callers can connect them.
 */
#include "dialogtaskbox.h"

#include "hoverlink.h"
#include "taskbox.h"

#include <QVBoxLayout>

namespace {

constexpr int kSectionGap = 6;

}  // namespace

DialogTaskBox createDialogTaskBox(const std::vector<TaskSection>& sections, int width,
                                  QWidget* parent) {
    auto* box = new TaskBox(QStringLiteral("Aufgaben"), parent);
    box->setObjectName(QStringLiteral("taskBox"));
    box->setFixedWidth(width);
    std::vector<HoverLink*> links;
    for (const TaskSection& section : sections) {
        box->addSection(section.title);
        for (const TaskLink& link : section.links) {
            links.push_back(box->addLink(link.text, link.objectName));
        }
        box->contentLayout()->addSpacing(kSectionGap);
    }
    box->addSection(QStringLiteral("Fenster"));
    HoverLink* close = box->addLink(QStringLiteral("Schließen"), QStringLiteral("closeLink"));
    // The close link is kept apart from `links`, which holds only the sections' links.
    return {box, std::move(links), close};
}
