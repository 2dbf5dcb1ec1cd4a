#pragma once

#include <QDialog>

class HoverLink;
class Prompts;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QToolButton;

// "DVD eingelegt": offers a newly inserted disc for the collection with a proposed title, how
// the disc was mastered, a cover picture and whether to look the film up online. The mastering
// and the lookup choice stay as the user left them from one showing to the next.
class DiscDialog : public QDialog {
    Q_OBJECT

public:
    // The dialog's result while it is open; closed it gives 0 (cancel), 1 (add) or 2 (add and
    // look the film up online).
    static constexpr int kOpen = -1;
    static constexpr int kAdd = 1;
    static constexpr int kAddAndLookUp = 2;

    explicit DiscDialog(Prompts& prompts, QWidget* parent = nullptr);

    // Before each showing: the proposed title and no cover.
    void prepare(const QString& title);

    QString title() const;
    QString coverPath() const;
    // The chosen "Mastering" item: 0 "Original-DVD", 1 "Kopie (1:1)", 2 "Kopie (re-authered)".
    int mastering() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createFields();
    QWidget* createMastering(QWidget* parent);
    // "Hinzufügen": closes with the result unless the lookup lacks a title.
    void confirm();
    void chooseCover();

    Prompts& prompts_;
    QLineEdit* title_ = nullptr;
    QButtonGroup* mastering_ = nullptr;
    QLineEdit* cover_ = nullptr;
    QToolButton* browse_ = nullptr;
    QCheckBox* lookup_ = nullptr;
};
