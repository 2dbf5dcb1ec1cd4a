#pragma once

#include <QFrame>

class QHBoxLayout;
class QLabel;

// A titled box of the record dialogs ("Allgemeines", "Untertitel", ...), drawn like the boxes of
// the task panes beside it but without folding.
class FormSection : public QFrame {
    Q_OBJECT

public:
    explicit FormSection(const QString& title, QWidget* parent = nullptr);

    // The area below the title that holds the section's controls.
    QWidget* body() const { return body_; }
    // The title bar, for a control that sits at its right end.
    QHBoxLayout* titleBar() const { return titleBar_; }

private:
    QHBoxLayout* titleBar_;
    QWidget* body_;
};
