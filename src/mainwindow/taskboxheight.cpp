/*
 * Open boxes get a fixed height; collapsed ones lose both limits so the layout can shrink them.
 */
#include "taskboxheight.h"

#include "taskbox.h"

void fitTaskBox(TaskBox& box, int expandedHeight) {
    if (box.isCollapsed()) {
        box.setMinimumHeight(0);
        box.setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        box.setFixedHeight(expandedHeight);
    }
}
