#pragma once

#include "loans.h"

#include <QDialog>
#include <functional>
#include <vector>

class Database;
class ErrorHandler;
class QTableWidget;

// "Übersicht Verleih": every lent medium with its borrower, date and remark, sorted by the
// column whose header was clicked. "Retourniert" takes the selected media back.
class LendingOverview : public QDialog {
    Q_OBJECT

public:
    // Takes the media back; false when nothing changed, and their rows stay.
    using TakeBack = std::function<bool(const std::vector<int>& nummers)>;

    LendingOverview(Database& database, const ErrorHandler& errors, TakeBack takeBack,
                    QWidget* parent = nullptr);

    QTableWidget& list() { return *list_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createList();
    void showLoansByBorrower();
    // Fills the list with the lent media in ascending order of `orderColumn`.
    void fill(LentOrder order);
    // Cream and white by the row's place, as the collection list does.
    void colourRows();
    void sortByColumn(int column);
    void returnSelected();

    Database& database_;
    const ErrorHandler& errors_;
    TakeBack takeBack_;
    QTableWidget* list_ = nullptr;
};
