#include "lendingtaskbox.h"

#include "hoverlink.h"
#include "taskbox.h"

#include <QString>
#include <QVBoxLayout>

LendingTaskBox createLendingTaskBox(const QString& command, int width, QWidget* parent) {
    auto* box = new TaskBox(QStringLiteral("Aufgaben"), parent);
    box->setObjectName(QStringLiteral("XPTaskPanel1"));
    box->setFixedWidth(width);
    box->addSection(QStringLiteral("Verleih"));
    HoverLink* commandLink = box->addLink(command, QStringLiteral("XPHoverLabel2"));
    box->contentLayout()->addSpacing(6);
    box->addSection(QStringLiteral("Fenster"));
    HoverLink* close = box->addLink(QStringLiteral("Schließen"), QStringLiteral("XPHoverLabel1"));
    return {box, commandLink, close};
}
