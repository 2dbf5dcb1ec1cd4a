/*
 * Small builders for the record dialogs' controls: a label tied to its control, and an editable
 * pick list.
 */
#include "formcontrols.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

QLabel* caption(const QString& text, QWidget* control) {
    // The label goes into the control's parent, so the control needs its parent before the caption
    // is made.
    auto* label = new QLabel(text, control->parentWidget());
    label->setBuddy(control);
    // For example, "Titel:" names the control "Titel"; a text without a trailing colon is used
    // whole.
    control->setAccessibleName(text.endsWith(u':') ? text.chopped(1) : text);
    return label;
}

QComboBox* pickList(const QString& objectName, const QStringList& items, QWidget* parent,
                    int maxLength) {
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    if (maxLength > 0) {
        box->lineEdit()->setMaxLength(maxLength);
    }
    return box;
}
