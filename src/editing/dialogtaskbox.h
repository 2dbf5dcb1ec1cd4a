#pragma once

class HoverLink;
class QString;
class QWidget;
class TaskBox;

// The task box of the small record dialogs: "Aufgaben" with two links under "Änderungen" and
// "Schließen" under "Fenster", named XPHoverLabel1 to XPHoverLabel3.
struct DialogTaskBox {
    TaskBox* box;
    HoverLink* first;
    HoverLink* second;
    HoverLink* close;
};

DialogTaskBox createDialogTaskBox(const QString& first, const QString& second, int width,
                                  QWidget* parent);
