/*
 * Builds the task box of the small record dialogs in one call: a box of fixed width with two
 * caller-named links under one section and a close link under another. It returns the box together
 * with its three links, so the caller can connect each of them.
 */
#include "dialogtaskbox.h"

#include "hoverlink.h"
#include "taskbox.h"

#include <QString>
#include <QVBoxLayout>

DialogTaskBox createDialogTaskBox(const QString& first, const QString& second, int width,
                                  QWidget* parent) {
    auto* box = new TaskBox(QStringLiteral("Aufgaben"), parent);
    box->setObjectName(QStringLiteral("XPTaskPanel1"));
    box->setFixedWidth(width);
    box->addSection(QStringLiteral("Änderungen"));
    HoverLink* firstLink = box->addLink(first, QStringLiteral("XPHoverLabel1"));
    HoverLink* secondLink = box->addLink(second, QStringLiteral("XPHoverLabel2"));
    // A 6-pixel gap sets the second section apart from the links above it.
    box->contentLayout()->addSpacing(6);
    box->addSection(QStringLiteral("Fenster"));
    HoverLink* close = box->addLink(QStringLiteral("Schließen"), QStringLiteral("XPHoverLabel3"));
    return {box, firstLink, secondLink, close};
}
