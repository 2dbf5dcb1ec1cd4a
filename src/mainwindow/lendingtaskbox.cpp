/*
 * Builds the fixed-width "Aufgaben" task box of the lending windows, with the caller's command
 * link under "Verleih", a small gap, and "Schließen" under "Fenster", and returns the box and both
 * links for the caller to connect.
 */
#include "lendingtaskbox.h"

#include "hoverlink.h"
#include "taskbox.h"

#include <QString>
#include <QVBoxLayout>

LendingTaskBox createLendingTaskBox(const QString& command, const QString& commandName, int width,
                                    QWidget* parent) {
    auto* box = new TaskBox(QStringLiteral("Aufgaben"), parent);
    box->setObjectName(QStringLiteral("taskBox"));
    box->setFixedWidth(width);
    box->addSection(QStringLiteral("Verleih"));
    HoverLink* commandLink = box->addLink(command, commandName);
    box->contentLayout()->addSpacing(6);
    box->addSection(QStringLiteral("Fenster"));
    HoverLink* close = box->addLink(QStringLiteral("Schließen"), QStringLiteral("closeLink"));
    return {box, commandLink, close};
}
