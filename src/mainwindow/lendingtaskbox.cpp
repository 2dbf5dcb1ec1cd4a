#include "lendingtaskbox.h"

#include "hoverlink.h"
#include "taskbox.h"

#include <QString>
#include <QVBoxLayout>

namespace {

HoverLink* createLink(const QString& text, const char* objectName, TaskBox* box) {
    auto* link = new HoverLink(text, box);
    link->setObjectName(QString::fromLatin1(objectName));
    box->addLink(link);
    return link;
}

}  // namespace

LendingTaskBox createLendingTaskBox(const QString& command, int width, QWidget* parent) {
    auto* box = new TaskBox(QStringLiteral("Aufgaben"), parent);
    box->setObjectName(QStringLiteral("XPTaskPanel1"));
    box->setFixedWidth(width);
    box->addSection(QStringLiteral("Verleih"));
    HoverLink* commandLink = createLink(command, "XPHoverLabel2", box);
    box->contentLayout()->addSpacing(6);
    box->addSection(QStringLiteral("Fenster"));
    HoverLink* close = createLink(QStringLiteral("Schließen"), "XPHoverLabel1", box);
    return {box, commandLink, close};
}
