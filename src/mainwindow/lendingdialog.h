#pragma once

#include "loans.h"

#include <QDialog>

class Clock;
class QFormLayout;
class QLabel;
class QLineEdit;

// "Filmverleih": who borrows the selected media, since when, and a remark. The dialog only
// collects the loan; "Verleihen" asks for it to be recorded, which closes the dialog.
class LendingDialog : public QDialog {
    Q_OBJECT

public:
    explicit LendingDialog(const Clock& clock, QWidget* parent = nullptr);

    // Empty fields, the title line of the first selected medium, and today's date proposed.
    void prepare(const QString& titleLine);
    Loan loan() const;

    QLabel& titleLabel() { return *title_; }
    QLineEdit& dateField() { return *date_; }
    QLineEdit& borrowerField() { return *borrower_; }
    QLineEdit& remarkField() { return *remark_; }

Q_SIGNALS:
    // "Verleihen".
    void lendRequested();

private:
    QWidget* createFields();
    QLineEdit* addField(const QString& caption, const char* objectName, int maxLength,
                        QFormLayout& form);

    const Clock& clock_;
    QLabel* title_ = nullptr;
    QLineEdit* date_ = nullptr;
    QLineEdit* borrower_ = nullptr;
    QLineEdit* remark_ = nullptr;
};
