#pragma once

#include <QDialog>

class QButtonGroup;

// "Druckoptionen" of the cover print: which kind of box the printed cover is for.
class CoverTargetDialog : public QDialog {
    Q_OBJECT

public:
    // The result when the user closes the dialog without printing.
    static constexpr int kNoTarget = -1;

    explicit CoverTargetDialog(QWidget* parent = nullptr);

    // Shows the dialog modally with its top left at `at`: the index of the chosen "Ziel", or
    // kNoTarget. The choice stays selected for the next showing.
    int chooseTarget(QPoint at);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createTargets();

    QButtonGroup* targets_ = nullptr;
};
