#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QWidget;

// Pieces the record dialogs build their controls from.

// The label beside a control. It is the control's buddy, and accessibility tools name the
// control after it, without its colon.
QLabel* caption(const QString& text, QWidget* control);

// A pick list that also takes free typing; what is typed is no new item. A maxLength of 0 puts
// no limit on the typed text.
QComboBox* pickList(const QString& objectName, const QStringList& items, QWidget* parent,
                    int maxLength = 0);
