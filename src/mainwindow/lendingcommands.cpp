/*
 * Carries out lending and taking back for the main window's menus. The commands are enabled
 * according to the first selected row. Loans are written through lendMedia and takeBackMedia, and
 * only a stored change then updates the list's cells, the lent list and the info panel. Lending
 * goes through a dialog whose lendRequested signal calls lendSelected. Taking back comes either
 * from the menus or from the lending overview, which calls takeBack with nummers. Failures are
 * caught by the error handler's guard, and a failed write leaves the shown state unchanged.
 */
#include "lendingcommands.h"

#include "collectionlist.h"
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
#include <QSet>

namespace {

// The offset from the window's position at which the lending overview opens.
constexpr QPoint kOverviewOffset{160, 40};

std::vector<CollectionModel::FieldCell> lendingCells(const QString& verliehen, const Loan& loan) {
    // Sets all four lending fields at once; setCells skips any the layout does not show.
    return {{MediumField::Lent, verliehen},
            {MediumField::LentTo, loan.borrower},
            {MediumField::LentDate, loan.date},
            {MediumField::LentComment, loan.remark}};
}

// Keeps the order of rows, so nummers[i] belongs to rows[i].
std::vector<int> nummersOf(const CollectionModel& model, const std::vector<int>& rows) {
    std::vector<int> nummers;
    nummers.reserve(rows.size());
    for (const int row : rows) {
        nummers.push_back(model.nummerAt(row));
    }
    return nummers;
}

}  // namespace

// dialog_ and overview_ are children of the window. The overview gets takeBack as its callback, so
// returns made there update the list just as the menu commands do.
LendingCommands::LendingCommands(Database& database, LentList& lentList, CollectionList& list,
                                 InfoPanel& panel, const Clock& clock, const ErrorHandler& errors,
                                 Progress& progress, QWidget& window)
    : QObject(&window),
      database_(database),
      lentList_(lentList),
      list_(list),
      panel_(panel),
      errors_(errors),
      progress_(progress),
      window_(window),
      dialog_(new LendingDialog(clock, &window)),
      overview_(new LendingOverview(
          database, errors, [this](const std::vector<int>& nummers) { return takeBack(nummers); },
          &window)) {
    connect(dialog_, &LendingDialog::lendRequested, this, &LendingCommands::lendSelected);
}

void LendingCommands::connectMenu(MainMenu& menu) {
    // The enabled state is worked out each time a menu is about to show, so it follows the current
    // selection.
    connect(&menu.lendingMenu(), &QMenu::aboutToShow, this,
            [this, &menu] { enableCommands(menu.lend(), menu.takeBack()); });
    connect(&menu.listMenu(), &QMenu::aboutToShow, this, [this, &menu] {
        enableCommands(menu.listLend(), menu.listTakeBack());
        // The list menu's whole lending submenu is disabled when no row is selected.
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
    // Only the first selected row decides. With rows 2 and 5 selected and only row 2 lent, lending
    // is disabled and taking back is enabled.
    const int row = list_.firstSelectedRow();
    const bool selected = row >= 0;
    const bool lent =
        selected && lentList_.contains(QString::number(list_.collectionModel().nummerAt(row)));
    lend.setEnabled(selected && !lent);
    takeBack.setEnabled(lent);
}

void LendingCommands::openLendingDialog() {
    const int row = list_.firstSelectedRow();
    // No selection or a read-only database ends the command before the dialog opens.
    if (row < 0 || !errors_.guard([this] { database_.requireWritable(); })) {
        return;
    }
    QString title;
    if (!errors_.guard([&] { title = titleLine(row); })) {
        return;
    }
    dialog_->prepare(title);
    // Centres the dialog on the list: the list's centre in window coordinates, moved by the
    // window's position, minus half the dialog's size.
    const QPoint listCentre = list_.mapTo(&window_, QPoint(list_.width() / 2, list_.height() / 2));
    dialog_->move(window_.pos() + listCentre - QPoint(dialog_->width() / 2, dialog_->height() / 2));
    dialog_->exec();
}

QString LendingCommands::titleLine(int row) {
    const CollectionModel& model = list_.collectionModel();
    const RowCells& cells = model.rows().at(static_cast<size_t>(row)).cells;
    const std::optional<int> titleColumn = model.layout().columnOf(MediumField::Title);
    const std::optional<int> numberColumn = model.layout().columnOf(MediumField::Number);
    MediumTitle title;
    // With both the title and the number column shown, the line comes from the row's cells;
    // otherwise it is read from the database by nummer.
    if (titleColumn && numberColumn) {
        title = {cells.value(*titleColumn), cells.value(*numberColumn)};
    } else {
        title = readMediumTitle(database_, model.nummerAt(row));
    }
    // For example, title "Alien" with number "17" gives "Alien (17)".
    return title.titel + QStringLiteral(" (") + title.visiblenr + QLatin1Char(')');
}

void LendingCommands::lendSelected() {
    const std::vector<int> rows = list_.selectedRowNumbers();
    if (rows.empty()) {
        return;
    }
    const std::vector<int> nummers = nummersOf(list_.collectionModel(), rows);
    std::optional<Loan> stored;
    // One loan from the dialog covers all selected media. stored stays empty if the guard caught a
    // failure.
    errors_.guard([&] { stored = lendMedia(database_, nummers, dialog_->loan(), progress_); });
    if (!stored) {
        // Nothing was lent; the dialog stays for another try.
        return;
    }
    CollectionModel& model = list_.collectionModel();
    // Each selected row gets the stored loan, not the dialog's, and a lent-list entry keyed by its
    // nummer as text.
    for (size_t i = 0; i < rows.size(); ++i) {
        model.setCells(rows[i], lendingCells(QStringLiteral("Ja"), *stored));
        lentList_.append(
            {QString::number(nummers[i]), stored->borrower, stored->date, stored->remark});
    }
    dialog_->accept();
    // Repaints so that the lent background, which data() reads from the lent list, shows.
    list_.viewport()->update();
    panel_.showLoan(stored->borrower, stored->date, stored->remark);
}

void LendingCommands::takeBackSelected() {
    const std::vector<int> rows = list_.selectedRowNumbers();
    if (!rows.empty()) {
        takeBack(nummersOf(list_.collectionModel(), rows));
    }
}

bool LendingCommands::takeBack(const std::vector<int>& nummers) {
    bool taken = false;
    errors_.guard([&] {
        database_.requireWritable();
        taken = takeBackMedia(database_, nummers, progress_);
    });
    // A failed or refused write changes nothing shown and reports false to the caller.
    if (!taken) {
        return false;
    }
    const QSet<int> returned(nummers.begin(), nummers.end());
    lentList_.removeLastOfEach(nummers);
    CollectionModel& model = list_.collectionModel();
    // Scans every row rather than only the selection, since nummers from the overview may belong
    // to any media; media the list does not show are passed over.
    for (int row = 0; row < model.rowCount(); ++row) {
        if (returned.contains(model.nummerAt(row))) {
            model.setCells(row, lendingCells(QStringLiteral("Nein"), Loan{}));
        }
    }
    const int selected = list_.firstSelectedRow();
    // The panel's marker is hidden only when the medium it shows, the first selected row, was
    // returned.
    if (selected >= 0 && returned.contains(model.nummerAt(selected))) {
        panel_.hideLentMarker();
    }
    list_.viewport()->update();
    return true;
}

void LendingCommands::openOverview() {
    overview_->move(window_.pos() + kOverviewOffset);
    overview_->exec();
    // Repaints after the overview closes, since returns made in it change row backgrounds.
    list_.viewport()->update();
}
