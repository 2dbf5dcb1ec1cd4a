#include "lendingcommands.h"

#include "collectionlist.h"
#include "collectiontables.h"
#include "database.h"
#include "errorhandler.h"
#include "infopanel.h"
#include "lendingdialog.h"
#include "lendingoverview.h"
#include "lentlist.h"
#include "loans.h"
#include "mainmenu.h"

#include <QAction>
#include <QMenu>

namespace {

constexpr QPoint kOverviewOffset{160, 40};

std::vector<CollectionModel::CaptionedCell> lendingCells(const QString& verliehen,
                                                         const Loan& loan) {
    return {{QStringLiteral("Verliehen"), verliehen},
            {QStringLiteral("Verliehen an"), loan.borrower},
            {QStringLiteral("Verleihdatum"), loan.date},
            {QStringLiteral("Verleihkommentar"), loan.remark}};
}

}  // namespace

LendingCommands::LendingCommands(Database& database, CollectionTables& tables, LentList& lentList,
                                 CollectionList& list, InfoPanel& panel, const Clock& clock,
                                 const ErrorHandler& errors, QWidget& window)
    : QObject(&window),
      database_(database),
      tables_(tables),
      lentList_(lentList),
      list_(list),
      panel_(panel),
      errors_(errors),
      window_(window),
      dialog_(new LendingDialog(clock, &window)),
      overview_(new LendingOverview(database, tables.haupt, errors, &window)) {
    connect(dialog_, &LendingDialog::lendRequested, this, &LendingCommands::lendSelected);
    connect(overview_, &LendingOverview::mediumReturned, this,
            &LendingCommands::returnFromOverview);
}

void LendingCommands::connectMenu(MainMenu& menu) {
    connect(&menu.lendingMenu(), &QMenu::aboutToShow, this,
            [this, &menu] { enableCommands(menu.lend(), menu.takeBack()); });
    connect(&menu.listMenu(), &QMenu::aboutToShow, this, [this, &menu] {
        enableCommands(menu.listLend(), menu.listTakeBack());
        menu.listLendingMenu().menuAction()->setEnabled(list_.firstSelectedRow() >= 0);
    });
    menu.lendingOverview().setEnabled(true);
    for (QAction* lend : {&menu.lend(), &menu.listLend()}) {
        connect(lend, &QAction::triggered, this, &LendingCommands::openLendingDialog);
    }
    for (QAction* takeBack : {&menu.takeBack(), &menu.listTakeBack()}) {
        connect(takeBack, &QAction::triggered, this, &LendingCommands::takeBackSelected);
    }
    connect(&menu.lendingOverview(), &QAction::triggered, this, &LendingCommands::openOverview);
}

void LendingCommands::enableCommands(QAction& lend, QAction& takeBack) const {
    const int row = list_.firstSelectedRow();
    const bool selected = row >= 0;
    const bool lent =
        selected && lentList_.contains(QString::number(list_.collectionModel().nummerAt(row)));
    lend.setEnabled(selected && !lent);
    takeBack.setEnabled(lent);
}

void LendingCommands::openLendingDialog() {
    const int row = list_.firstSelectedRow();
    if (row < 0 || !errors_.guard([this] { database_.requireWritable(); })) {
        return;
    }
    QString title;
    if (!errors_.guard([&] { title = titleLine(row); })) {
        return;
    }
    dialog_->prepare(title);
    const QPoint listCentre = list_.mapTo(&window_, QPoint(list_.width() / 2, list_.height() / 2));
    dialog_->move(window_.pos() + listCentre - QPoint(dialog_->width() / 2, dialog_->height() / 2));
    dialog_->exec();
}

QString LendingCommands::titleLine(int row) {
    const CollectionModel& model = list_.collectionModel();
    const QStringList captions = model.layout().captions();
    const QStringList& cells = model.rows().at(static_cast<size_t>(row)).cells;
    const int titleColumn = captions.indexOf(QStringLiteral("Titel"));
    const int numberColumn = captions.indexOf(QStringLiteral("Nummer"));
    MediumTitle title;
    if (titleColumn >= 0 && numberColumn >= 0) {
        title = {cells.value(titleColumn), cells.value(numberColumn)};
    } else {
        title = readMediumTitle(tables_.haupt, model.nummerAt(row));
    }
    return title.titel + QStringLiteral(" (") + title.visiblenr + QLatin1Char(')');
}

void LendingCommands::lendSelected() {
    const std::vector<int> rows = list_.selectedRowNumbers();
    if (rows.empty()) {
        return;
    }
    CollectionModel& model = list_.collectionModel();
    Loan stored = dialog_->loan();
    const bool lent = errors_.guard([&] {
        for (const int row : rows) {
            const int nummer = model.nummerAt(row);
            stored = lendMedium(tables_.haupt, nummer, dialog_->loan());
            model.setCells(row, lendingCells(QStringLiteral("Ja"), stored));
            lentList_.append(
                {QString::number(nummer), stored.borrower, stored.date, stored.remark});
        }
    });
    if (!lent) {
        // The media lent so far keep their loans; the dialog stays for another try.
        return;
    }
    dialog_->accept();
    list_.viewport()->update();
    panel_.showLoan(stored.borrower, stored.date, stored.remark);
}

void LendingCommands::takeBackSelected() {
    errors_.guard([this] {
        database_.requireWritable();
        for (const int row : list_.selectedRowNumbers()) {
            retournieren(row);
        }
    });
    list_.viewport()->update();
}

void LendingCommands::retournieren(int row) {
    const int nummer = list_.collectionModel().nummerAt(row);
    lentList_.removeLast(QString::number(nummer));
    takeBackMedium(tables_.haupt, nummer);
    showReturned(row);
    panel_.hideLentMarker();
}

void LendingCommands::showReturned(int row) {
    list_.collectionModel().setCells(row, lendingCells(QStringLiteral("Nein"), Loan{}));
}

void LendingCommands::openOverview() {
    for (Table* table : {&tables_.haupt, &tables_.sprachen, &tables_.untertitel}) {
        table->close();
    }
    overview_->move(window_.pos() + kOverviewOffset);
    overview_->exec();
    list_.viewport()->update();
}

void LendingCommands::returnFromOverview(int nummer) {
    const int selected = list_.firstSelectedRow();
    if (selected >= 0 && list_.collectionModel().nummerAt(selected) == nummer) {
        panel_.hideLentMarker();
    }
    lentList_.removeLast(QString::number(nummer));
    errors_.guard([&] { takeBackMedium(tables_.haupt, nummer); });
    const int row = list_.collectionModel().rowOfNummer(nummer);
    if (row >= 0) {
        showReturned(row);
    }
}
