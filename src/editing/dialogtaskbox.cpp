#include "dialogtaskbox.h"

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

DialogTaskBox createDialogTaskBox(const QString& first, const QString& second, int width,
                                  QWidget* parent) {
    auto* box = new TaskBox(QStringLiteral("Aufgaben"), parent);
    box->setObjectName(QStringLiteral("XPTaskPanel1"));
    box->setFixedWidth(width);
    box->addSection(QStringLiteral("Änderungen"));
    HoverLink* firstLink = createLink(first, "XPHoverLabel1", box);
    HoverLink* secondLink = createLink(second, "XPHoverLabel2", box);
    box->contentLayout()->addSpacing(6);
    box->addSection(QStringLiteral("Fenster"));
    HoverLink* close = createLink(QStringLiteral("Schließen"), "XPHoverLabel3", box);
    return {box, firstLink, secondLink, close};
}
