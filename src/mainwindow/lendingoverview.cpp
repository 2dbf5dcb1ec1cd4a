/*
 * Builds the modal "Übersicht Verleih" dialog: a task box with "Retourniert" and "Schließen"
 * beside a read-only table of the lent media, whose hidden fifth column holds each medium's
 * nummer. Every show the program makes refills the table sorted by borrower, and a header click
 * refills it in the order overviewOrderOf gives for that caption. "Retourniert" gathers the
 * nummers of the selected rows and passes them to the takeBack callback. Only when the callback
 * reports a change are those rows removed and the stripes recoloured.
 */
#include "lendingoverview.h"

#include "busycursor.h"
#include "errorhandler.h"
#include "hoverlink.h"
#include "lendingtaskbox.h"
#include "overvieworder.h"
#include "rowcolours.h"
#include "taskbox.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QShowEvent>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

namespace {

constexpr QSize kClientSize{640, 300};
constexpr int kTaskBoxWidth = 126;

struct OverviewColumn {
    const char* caption;
    int width;
};
// "Nummer" holds the key of the row's medium and is not shown.
constexpr OverviewColumn kColumns[] = {
    {"Titel", 140}, {"An", 80}, {"Datum", 70}, {"Anmerkungen", 200}, {"Nummer", 0}};
// Indices into kColumns: Datum is the third column and Nummer the fifth.
constexpr int kDateColumn = 2;
constexpr int kNummerColumn = 4;

// The width a cell of the list needs to show "dd.mm.yyyy" whole in the list's font: the text, the
// margins the style keeps on both sides of it, and the grid line.
int dateColumnWidth(const QTableWidget& list) {
    const int textMargin =
        list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    const int gridLine = list.showGrid() ? 1 : 0;
    // The style elides a text that is wider by any fraction of a pixel.
    const auto text = static_cast<int>(
        std::ceil(QFontMetricsF(list.font()).horizontalAdvance(QStringLiteral("00.00.0000"))));
    // For example, a text advance of 62.3 pixels and a style margin of 2 give 63 + 2 × 3 + 1 = 70.
    return text + 2 * textMargin + gridLine;
}

}  // namespace

LendingOverview::LendingOverview(Database& database, const ErrorHandler& errors, TakeBack takeBack,
                                 QWidget* parent)
    : QDialog(parent), database_(database), errors_(errors), takeBack_(std::move(takeBack)) {
    setObjectName(QStringLiteral("lendingOverview"));
    setWindowTitle(QStringLiteral("Übersicht Verleih"));
    setModal(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(8);
    const LendingTaskBox tasks = createLendingTaskBox(
        QStringLiteral("Retourniert"), QStringLiteral("takeBackLink"), kTaskBoxWidth, this);
    connect(tasks.command, &QAbstractButton::clicked, this, &LendingOverview::returnSelected);
    // "Schließen" accepts this dialog, whereas the lending dialog's rejects.
    connect(tasks.close, &QAbstractButton::clicked, this, &QDialog::accept);
    layout->addWidget(tasks.box, 0, Qt::AlignTop);
    layout->addWidget(createList(), 1);
    resize(kClientSize);
    setTabOrder(tasks.box->header(), tasks.command);
    setTabOrder(tasks.command, tasks.close);
    setTabOrder(tasks.close, list_);
}

QWidget* LendingOverview::createList() {
    list_ = new QTableWidget(0, static_cast<int>(std::size(kColumns)), this);
    list_->setObjectName(QStringLiteral("loanList"));
    list_->setAccessibleName(QStringLiteral("Übersicht Verleih"));
    QStringList captions;
    for (const OverviewColumn& column : kColumns) {
        captions << QString::fromUtf8(column.caption);
    }
    list_->setHorizontalHeaderLabels(captions);
    QHeaderView* header = list_->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Header clicks read the media again in a new order instead of sorting the table, so no sort
    // indicator is shown.
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false);
    header->setStretchLastSection(false);
    // A minimum of zero lets the Nummer column keep its width of 0 and stay out of sight.
    header->setMinimumSectionSize(0);
    for (int column = 0; column < static_cast<int>(std::size(kColumns)); ++column) {
        list_->setColumnWidth(column, kColumns[column].width);
    }
    list_->setShowGrid(true);
    // Dates come whole in any font; the designed width fits them in a small one only.
    list_->setColumnWidth(kDateColumn,
                          std::max(kColumns[kDateColumn].width, dateColumnWidth(*list_)));
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 4);
    list_->setWordWrap(false);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of walking its cells, so the tab order set in the constructor
    // holds.
    list_->setTabKeyNavigation(false);
    connect(header, &QHeaderView::sectionClicked, this, &LendingOverview::sortByColumn);
    return list_;
}

void LendingOverview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows, such as the window coming back from the system, keep the user's rows and
    // order; shows by the program start afresh by borrower.
    if (!event->spontaneous()) {
        showLoansByBorrower();
    }
}

void LendingOverview::showLoansByBorrower() {
    fill(LentOrder::Borrower);
    list_->setFocus(Qt::OtherFocusReason);
}

void LendingOverview::sortByColumn(int column) {
    const QString caption = list_->horizontalHeaderItem(column)->text();
    // A caption without an order leaves the list as it is.
    if (const std::optional<LentOrder> order = overviewOrderOf(caption)) {
        fill(*order);
    }
}

void LendingOverview::fill(LentOrder order) {
    const BusyCursor busy;
    // Emptied before the read, so when readLentMedia does not return the list stays empty instead
    // of showing rows of the earlier order.
    list_->setRowCount(0);
    errors_.guard([&] {
        const std::vector<LentMedium> media = readLentMedia(database_, order);
        list_->setRowCount(static_cast<int>(media.size()));
        for (int row = 0; row < list_->rowCount(); ++row) {
            const LentMedium& medium = media[static_cast<size_t>(row)];
            const QStringList cells{medium.titel, medium.borrower, medium.date, medium.remark,
                                    QString::number(medium.nummer)};
            for (int column = 0; column < cells.size(); ++column) {
                list_->setItem(row, column, new QTableWidgetItem(cells[column]));
            }
        }
    });
    colourRows();
}

void LendingOverview::colourRows() {
    for (int row = 0; row < list_->rowCount(); ++row) {
        // Parity comes from the row index, so rows removed by "Retourniert" need the stripes
        // redone.
        const QColor background(row % 2 == 0 ? kEvenRowColour : kOddRowColour);
        for (int column = 0; column < list_->columnCount(); ++column) {
            list_->item(row, column)->setBackground(background);
        }
    }
}

void LendingOverview::returnSelected() {
    std::vector<int> rows;
    std::vector<int> nummers;
    for (int row = 0; row < list_->rowCount(); ++row) {
        // Rows are selected whole, so the first column's item tells whether the row is selected;
        // rows gather in ascending order.
        if (list_->item(row, 0)->isSelected()) {
            rows.push_back(row);
            nummers.push_back(list_->item(row, kNummerColumn)->text().toInt());
        }
    }
    // When the callback reports no change, every row stays.
    if (rows.empty() || !takeBack_(nummers)) {
        return;
    }
    // From the bottom up, a stretch of adjoining rows at a time.
    for (auto last = rows.rbegin(); last != rows.rend();) {
        auto first = last;
        while (std::next(first) != rows.rend() && *std::next(first) == *first - 1) {
            ++first;
        }
        list_->model()->removeRows(*first, *last - *first + 1);
        last = std::next(first);
    }
    colourRows();
}
