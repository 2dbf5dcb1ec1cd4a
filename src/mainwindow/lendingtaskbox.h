#pragma once

class HoverLink;
class QString;
class QWidget;
class TaskBox;

// The task box of the lending windows: "Aufgaben" with the window's command under "Verleih", its
// link named commandName, and "Schließen" under "Fenster" (closeLink).
struct LendingTaskBox {
    TaskBox* box;
    HoverLink* command;
    HoverLink* close;
};

LendingTaskBox createLendingTaskBox(const QString& command, const QString& commandName, int width,
                                    QWidget* parent);
