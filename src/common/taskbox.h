#pragma once

#include <QFrame>

class HoverLink;
class QAbstractButton;
class TaskBoxHeader;
class QLabel;
class QVBoxLayout;

// A box of a task pane: a header button with the title that folds the box, and below it the
// box's sections, links and other controls, one under the other.
class TaskBox : public QFrame {
    Q_OBJECT

public:
    explicit TaskBox(const QString& title, QWidget* parent = nullptr);

    // A bold heading inside the box.
    QLabel* addSection(const QString& title);
    void addLink(HoverLink* link);
    // Adds a new link with the text, named for tests and accessibility tools.
    HoverLink* addLink(const QString& text, const QString& objectName);
    void addWidget(QWidget* widget, int stretch = 0);
    QVBoxLayout* contentLayout() const { return contentLayout_; }

    QAbstractButton* header() const;
    bool isCollapsed() const { return collapsed_; }
    void setCollapsed(bool collapsed);

Q_SIGNALS:
    void toggled(bool collapsed);

private:
    TaskBoxHeader* header_;
    QFrame* content_;
    QVBoxLayout* contentLayout_;
    bool collapsed_ = false;
};
