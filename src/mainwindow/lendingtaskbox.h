#pragma once

class HoverLink;
class QString;
class QWidget;
class TaskBox;

// The task box of the lending windows: "Aufgaben" with the window's command under "Verleih"
// (XPHoverLabel2) and "Schließen" under "Fenster" (XPHoverLabel1).
struct LendingTaskBox {
    TaskBox* box;
    HoverLink* command;
    HoverLink* close;
};

LendingTaskBox createLendingTaskBox(const QString& command, int width, QWidget* parent);
