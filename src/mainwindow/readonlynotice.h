#pragma once

#include <QString>

// What the main window says when the collection it opened cannot be written: once in a box
// after the list is shown, and for as long as the collection is open in the status bar.
QString readOnlyNoticeText(const QString& collectionPath);
QString readOnlyStatusText();
