/*
 * Lays a task box with the "Drucken" and "Schließen" links beside a group of three radio buttons
 * whose ids 0 to 2 are the target indexes. "Drucken" ends the dialog with the checked id plus one,
 * and chooseTarget subtracts one from the result of exec, so a rejected dialog's 0 becomes
 * kNoTarget. The button group keeps its check between showings, and showEvent puts the focus on
 * the checked button.
 */
#include "covertargetdialog.h"

#include "hoverlink.h"
#include "taskbox.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kTaskBoxWidth = 120;

}  // namespace

CoverTargetDialog::CoverTargetDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("coverTargetDialog"));
    setWindowTitle(QStringLiteral("Druckoptionen"));
    setModal(true);

    auto* tasks = new TaskBox(QStringLiteral("Aufgaben"), this);
    tasks->setObjectName(QStringLiteral("taskBox"));
    tasks->setFixedWidth(kTaskBoxWidth);
    tasks->addSection(QStringLiteral("Cover"));
    HoverLink* print = tasks->addLink(QStringLiteral("Drucken"), QStringLiteral("printLink"));
    tasks->contentLayout()->addSpacing(6);
    tasks->addSection(QStringLiteral("Fenster"));
    HoverLink* close = tasks->addLink(QStringLiteral("Schließen"), QStringLiteral("closeLink"));
    // The dialog's result is the index + 1, as a rejected dialog gives 0.
    connect(print, &QAbstractButton::clicked, this, [this] { done(targets_->checkedId() + 1); });
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(8);
    layout->addWidget(tasks, 0, Qt::AlignTop);
    QWidget* targets = createTargets();
    layout->addWidget(targets, 1, Qt::AlignTop);
    // Taken after both columns are in the layout, so it must follow createTargets.
    setFixedSize(sizeHint());

    // The buttons have ids 0 to 2 from createTargets.
    setTabOrder(targets_->button(0), targets_->button(1));
    setTabOrder(targets_->button(1), targets_->button(2));
    setTabOrder(targets_->button(2), print);
    setTabOrder(print, close);
    setTabOrder(close, tasks->header());
}

QWidget* CoverTargetDialog::createTargets() {
    auto* group = new QGroupBox(QStringLiteral("Ziel"), this);
    group->setObjectName(QStringLiteral("targetGroup"));
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(8, 4, 8, 6);
    targets_ = new QButtonGroup(group);
    const QStringList items{QStringLiteral("Cover: DVD (Amaray-Box)"),
                            QStringLiteral("Cover: CD (Front)"),
                            QStringLiteral("Cover: CD (Back)")};
    for (int item = 0; item < items.size(); ++item) {
        auto* button = new QRadioButton(items[item], group);
        targets_->addButton(button, item);
        column->addWidget(button);
    }
    targets_->button(0)->setChecked(true);
    return group;
}

int CoverTargetDialog::chooseTarget(QPoint at) {
    move(at);
    // Closing by the window's button or Escape rejects, giving kNoTarget.
    return exec() - 1;
}

void CoverTargetDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // checkedButton is never null, for the same reason the print link's result is never 0.
    targets_->checkedButton()->setFocus(Qt::OtherFocusReason);
}
