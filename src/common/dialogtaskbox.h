#pragma once

#include <QString>
#include <vector>

class HoverLink;
class QWidget;
class TaskBox;

// A link of a task box: its text, and the name tests and accessibility tools find it by.
struct TaskLink {
    QString text;
    QString objectName;
};

// A heading of a task box with the links under it.
struct TaskSection {
    QString title;
    std::vector<TaskLink> links;
};

// The task box of the program's dialogs: "Aufgaben" with the given sections, and "Schließen"
// under "Fenster" last.
struct DialogTaskBox {
    TaskBox* box;
    std::vector<HoverLink*> links;  // the sections' links in their order
    HoverLink* close;
};

DialogTaskBox createDialogTaskBox(const std::vector<TaskSection>& sections, int width,
                                  QWidget* parent);
