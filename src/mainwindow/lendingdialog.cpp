/*
 * Builds the modal "Filmverleih" dialog: a task box on the left whose "Verleihen" link emits
 * lendRequested and whose "Schließen" link rejects, and a bold title line over three
 * length-limited fields on the right. The caller calls prepare before each showing, which clears
 * the fields, shows the title, proposes today's date from the clock and focuses the borrower.
 * After lendRequested the caller reads the entries with loan. The dialog does not close itself on
 * "Verleihen".
 */
#include "lendingdialog.h"

#include "clock.h"
#include "fixedclientsize.h"
#include "hoverlink.h"
#include "lendingtaskbox.h"
#include "taskbox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr QSize kClientSize{430, 140};
constexpr int kTaskBoxWidth = 126;
// Ten characters are exactly the dd.MM.yyyy form that prepare writes: 2 + 1 + 2 + 1 + 4.
constexpr int kDateLength = 10;
constexpr int kBorrowerLength = 50;
constexpr int kRemarkLength = 100;

}  // namespace

LendingDialog::LendingDialog(const Clock& clock, QWidget* parent) : QDialog(parent), clock_(clock) {
    setObjectName(QStringLiteral("lendingDialog"));
    setWindowTitle(QStringLiteral("Filmverleih"));
    setModal(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(8);
    const LendingTaskBox tasks = createLendingTaskBox(
        QStringLiteral("Verleihen"), QStringLiteral("lendLink"), kTaskBoxWidth, this);
    connect(tasks.command, &QAbstractButton::clicked, this, &LendingDialog::lendRequested);
    // Enter in a field lends, as the dialog's default button; a focused link keeps Enter for
    // itself.
    tasks.command->setDefault(true);
    connect(tasks.close, &QAbstractButton::clicked, this, &QDialog::reject);
    layout->addWidget(tasks.box, 0, Qt::AlignTop);
    layout->addWidget(createFields(), 1);
    fixClientSize(*this, kClientSize);
    // The fields first: the dialog is there to be filled in.
    setTabOrder(date_, borrower_);
    setTabOrder(borrower_, remark_);
    setTabOrder(remark_, tasks.command);
    setTabOrder(tasks.command, tasks.close);
    setTabOrder(tasks.close, tasks.box->header());
}

QWidget* LendingDialog::createFields() {
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    title_ = new QLabel(area);
    title_->setObjectName(QStringLiteral("titleLine"));
    // The title is the user's text, never markup.
    title_->setTextFormat(Qt::PlainText);
    title_->setAlignment(Qt::AlignCenter);
    title_->setWordWrap(true);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    // Room for two wrapped lines plus 4 pixels, so a long title wraps once without moving the
    // fields; with a line spacing of 16 the label is 36 high.
    title_->setFixedHeight(2 * title_->fontMetrics().lineSpacing() + 4);
    column->addWidget(title_);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    column->addLayout(form);
    date_ = addField(QStringLiteral("Verleihdatum:"), "dateEdit", kDateLength, *form);
    borrower_ = addField(QStringLiteral("Verliehen an:"), "borrowerEdit", kBorrowerLength, *form);
    remark_ = addField(QStringLiteral("Bemerkungen:"), "remarkEdit", kRemarkLength, *form);
    column->addStretch(1);
    return area;
}

QLineEdit* LendingDialog::addField(const QString& caption, const char* objectName, int maxLength,
                                   QFormLayout& form) {
    // Label and field start without a parent; addRow places them in the form, which already sits
    // in the fields area's layout.
    auto* label = new QLabel(caption);
    auto* field = new QLineEdit;
    field->setObjectName(QString::fromLatin1(objectName));
    field->setMaxLength(maxLength);
    field->setAccessibleName(caption);
    label->setBuddy(field);
    form.addRow(label, field);
    return field;
}

void LendingDialog::prepare(const QString& titleLine) {
    // Clearing all three first leaves no borrower or remark from an earlier loan.
    for (QLineEdit* field : {date_, borrower_, remark_}) {
        field->clear();
    }
    title_->setText(titleLine);
    date_->setText(clock_.today().toString(QStringLiteral("dd.MM.yyyy")));
    // The date is already filled in, so typing starts with the borrower.
    borrower_->setFocus(Qt::OtherFocusReason);
}

Loan LendingDialog::loan() const {
    // The texts as typed, in the order of Loan's members; nothing here checks or trims them.
    return {borrower_->text(), date_->text(), remark_->text()};
}
