/*
 * Builds the wish list dialog from a task box of links, a table of entries and an entry pane of
 * edit fields. The table is refilled from the database through readWishList when the program shows
 * the window or a sortable caption is clicked. Saving and removing change the database first and
 * then mirror that change in the table row by row instead of refilling. The selection sets the
 * mode: no row means adding, one row means editing it, and several rows disable the fields.
 * ignoreSelection_ keeps selectionChanged from clearing the fields while the code itself changes
 * rows, and films from the partner browser arrive through takePartnerFilm and are saved like typed
 * ones.
 */
#include "wishlistwindow.h"

#include "busycursor.h"
#include "dialogtaskbox.h"
#include "errorhandler.h"
#include "hoverlink.h"
#include "onlineservices.h"
#include "partnerbrowser.h"
#include "partnerfilm.h"
#include "prompts.h"
#include "rowcolours.h"
#include "taskbox.h"
#include "urlopener.h"
#include "wishlistprice.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr QSize kClientSize{720, 330};
constexpr int kTaskBoxWidth = 126;
constexpr int kEntryPaneWidth = 200;

struct ListColumn {
    const char* caption;
    int width;  // 0: hidden
    Qt::Alignment alignment;
};
// The order must match the Column enum, because the enum values index this array and the table's
// columns. The captions are also the texts sortByColumn hands to wishListOrderColumn.
constexpr ListColumn kColumns[] = {{"nummer", 0, Qt::AlignLeft},      {"Titel", 180, Qt::AlignLeft},
                                   {"Release", 70, Qt::AlignHCenter}, {"Preis", 60, Qt::AlignRight},
                                   {"Kauflink", 0, Qt::AlignLeft},    {"Link", 0, Qt::AlignLeft}};
enum Column { kNummer, kTitel, kRelease, kPreis, kKauflink, kLink };

// The mode label's text doubles as the mode state: inAddMode compares it with kAddMode.
const QString kAddMode = QStringLiteral("Neu hinzufügen");
const QString kEditMode = QStringLiteral("Infos ändern");

// Puts the caption and the field on rows of their own, with the label as the field's buddy; the
// form owns both widgets.
QLineEdit* addField(QFormLayout& form, const QString& caption, const QString& objectName) {
    auto* field = new QLineEdit;
    field->setObjectName(objectName);
    auto* label = new QLabel(caption);
    label->setBuddy(field);
    form.addRow(label);
    form.addRow(field);
    return field;
}

}  // namespace

WishListWindow::WishListWindow(Table& wunschliste, Prompts& prompts, const ErrorHandler& errors,
                               OnlineServices& online, const QString& browserStorage,
                               QWidget* parent)
    : QDialog(parent),
      wunschliste_(wunschliste),
      prompts_(prompts),
      errors_(errors),
      online_(online),
      browserStorage_(browserStorage) {
    setObjectName(QStringLiteral("wishListWindow"));
    setWindowTitle(QStringLiteral("DVD Wunschliste"));
    setModal(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(8);
    layout->addWidget(createTaskBox(), 0, Qt::AlignTop);
    layout->addWidget(createList(), 1);
    layout->addWidget(createEntryPane(), 0, Qt::AlignTop);
    resize(kClientSize);
}

QWidget* WishListWindow::createTaskBox() {
    const DialogTaskBox tasks = createDialogTaskBox(
        {{QStringLiteral("Änderungen"),
          {{QStringLiteral("Speichern"), QStringLiteral("saveLink")},
           {QStringLiteral("Entfernen"), QStringLiteral("removeLink")}}},
         {QStringLiteral("Internet"), {{QStringLiteral("Stöbern"), QStringLiteral("browseLink")}}}},
        kTaskBoxWidth, this);
    // Indexes 0 to 2 are taken to be the three links in the order the groups list them above.
    connect(tasks.links[0], &QAbstractButton::clicked, this, &WishListWindow::save);
    connect(tasks.links[1], &QAbstractButton::clicked, this, &WishListWindow::removeSelected);
    connect(tasks.links[2], &QAbstractButton::clicked, this, &WishListWindow::browsePartner);
    connect(tasks.close, &QAbstractButton::clicked, this, &QDialog::accept);
    return tasks.box;
}

QWidget* WishListWindow::createList() {
    list_ = new QTableWidget(0, static_cast<int>(std::size(kColumns)), this);
    list_->setObjectName(QStringLiteral("wishList"));
    list_->setAccessibleName(QStringLiteral("DVD Wunschliste"));
    QHeaderView* header = list_->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionsClickable(true);
    // The table never sorts itself; a caption click makes the database return the rows in the new
    // order.
    header->setSortIndicatorShown(false);
    header->setStretchLastSection(false);
    // Lets the width 0 in kColumns take effect instead of being raised to the header's default
    // minimum.
    header->setMinimumSectionSize(0);
    for (int column = 0; column < static_cast<int>(std::size(kColumns)); ++column) {
        const ListColumn& shown = kColumns[column];
        auto* caption = new QTableWidgetItem(QString::fromUtf8(shown.caption));
        caption->setTextAlignment(shown.alignment | Qt::AlignVCenter);
        list_->setHorizontalHeaderItem(column, caption);
        list_->setColumnWidth(column, shown.width);
        if (shown.width == 0) {
            // Hidden columns keep their values for the window but cannot be widened.
            header->setSectionResizeMode(column, QHeaderView::Fixed);
            list_->setColumnHidden(column, true);
        }
    }
    list_->verticalHeader()->hide();
    // Rows are only slightly taller than a line of text: the font height plus 4 pixels.
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 4);
    list_->setShowGrid(false);
    list_->setWordWrap(false);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Cells are never edited in place; every change goes through the entry pane and save.
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setTabKeyNavigation(false);
    connect(header, &QHeaderView::sectionClicked, this, &WishListWindow::sortByColumn);
    connect(list_, &QTableWidget::itemSelectionChanged, this, &WishListWindow::selectionChanged);
    // The double-click handler ignores the clicked item and uses the first selected row.
    connect(list_, &QTableWidget::itemDoubleClicked, this, &WishListWindow::openInformationLink);
    return list_;
}

QWidget* WishListWindow::createEntryPane() {
    auto* pane = new QGroupBox(QStringLiteral("Einträge"), this);
    pane->setObjectName(QStringLiteral("entryPane"));
    pane->setFixedWidth(kEntryPaneWidth);
    auto* form = new QFormLayout(pane);
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    mode_ = new QLabel(kAddMode);
    mode_->setObjectName(QStringLiteral("modeLine"));
    QPalette red = mode_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    mode_->setPalette(red);
    QFont bold = mode_->font();
    bold.setBold(true);
    mode_->setFont(bold);
    mode_->setToolTip(QStringLiteral(
        "Wählen Sie einen Eintrag aus der Liste, um diesen zu editieren. Wenn kein Eintrag "
        "markiert ist, befinden Sie sich im Hinzufügen-Modus."));
    form->addRow(mode_);
    titel_ = addField(*form, QStringLiteral("Filmtitel:"), QStringLiteral("titel"));
    releasedatum_ = addField(*form, QStringLiteral("Releasedatum"), QStringLiteral("releasedatum"));
    auto* between = new QLabel(QStringLiteral("und"));
    form->addRow(between);
    preis_ = addField(*form, QStringLiteral("Preis"), QStringLiteral("preis"));
    url_ = addField(*form, QStringLiteral("Infos im Internet (URL)"), QStringLiteral("url"));
    // Hidden field holding the buy link of the shown entry; it is saved as kauflink and decides
    // whether the buy button shows.
    amazonlink_ = new QLineEdit(pane);
    amazonlink_->setObjectName(QStringLiteral("amazonlink"));
    amazonlink_->hide();
    amazonkaufen_ =
        new QPushButton(QIcon(QStringLiteral(":/zelluvo/wishlist/kaufen.svg")), QString(), pane);
    amazonkaufen_->setObjectName(QStringLiteral("amazonkaufen"));
    amazonkaufen_->setAccessibleName(QStringLiteral("Kaufen"));
    amazonkaufen_->setToolTip(QStringLiteral("Kaufen"));
    amazonkaufen_->setIconSize(QSize(120, 28));
    amazonkaufen_->setFlat(true);
    amazonkaufen_->setCursor(Qt::PointingHandCursor);
    // Stays hidden until an entry with a non-empty buy link is selected.
    amazonkaufen_->hide();
    form->addRow(amazonkaufen_);
    connect(amazonkaufen_, &QAbstractButton::clicked, this, &WishListWindow::openShopLink);
    return pane;
}

void WishListWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, e.g. a restore after minimizing. Only shows
    // made by the program refill, so a restore keeps the user's selection and typed text.
    if (!event->spontaneous()) {
        showByReleaseDate();
    }
}

void WishListWindow::showByReleaseDate() {
    // Emptying the rows first leaves no selection to carry over, so fill finds nothing chosen and
    // returns without a message.
    list_->setRowCount(0);
    fill(QStringLiteral("releasedatum"));
    setAddMode();
}

void WishListWindow::sortByColumn(int column) {
    // Captions of hidden or unsortable columns give no order column and leave the list as it is.
    if (const std::optional<QString> orderColumn =
            wishListOrderColumn(list_->horizontalHeaderItem(column)->text())) {
        fill(*orderColumn);
    }
}

void WishListWindow::fill(const QString& orderColumn) {
    const BusyCursor busy;
    // Numbers rather than row indexes are remembered, because the new order moves the rows.
    const std::vector<int> chosen = selectedNummers();
    std::size_t found = 0;
    {
        // Without this, clearing and reselecting rows would reach selectionChanged, which empties
        // the edit fields.
        const QScopedValueRollback ignore(ignoreSelection_, true);
        list_->setRowCount(0);
        // Rows are appended only from the finished vector, so a read that fails inside the guard
        // appends no row at all.
        errors_.guard([&] {
            for (const WishListEntry& entry : readWishList(wunschliste_, orderColumn)) {
                appendRow(entry);
            }
        });
        colourRows();
        // The chosen entries stay chosen wherever the new order puts them, so that the fields
        // still change the entry they show.
        found = selectNummers(chosen);
    }
    // Every chosen entry was found again, which includes the case of none chosen: the selection,
    // fields and mode stay as they were.
    if (found == chosen.size()) {
        return;
    }
    // Some of several chosen entries are gone; selectionChanged then sets the fields for what
    // remains, e.g. a single row left enters edit mode.
    if (chosen.size() > 1) {
        selectionChanged();
        return;
    }
    // The edited entry was removed meanwhile, or the list could not be read: what was typed
    // stays for a new entry.
    setAddMode();
    prompts_.message(MessageKind::Information,
                     QStringLiteral("Der bearbeitete Eintrag steht nicht mehr in der Liste. Ihre "
                                    "Angaben bleiben stehen; \"Speichern\" fügt sie als neuen "
                                    "Eintrag hinzu."));
}

std::vector<int> WishListWindow::selectedNummers() const {
    std::vector<int> nummers;
    for (const int row : selectedRows()) {
        // The hidden nummer column holds the database number as text.
        nummers.push_back(list_->item(row, kNummer)->text().toInt());
    }
    return nummers;
}

std::size_t WishListWindow::selectNummers(const std::vector<int>& nummers) {
    std::size_t selected = 0;
    for (int row = 0; row < list_->rowCount(); ++row) {
        const int nummer = list_->item(row, kNummer)->text().toInt();
        if (std::find(nummers.begin(), nummers.end(), nummer) == nummers.end()) {
            continue;
        }
        const QModelIndex index = list_->model()->index(row, kTitel);
        // Selecting the title cell with the Rows flag selects the whole row.
        const auto rowFlags = QItemSelectionModel::Select | QItemSelectionModel::Rows;
        if (selected == 0) {
            // The keyboard goes on from the first chosen entry.
            list_->selectionModel()->setCurrentIndex(index, rowFlags);
            list_->scrollTo(index);
        } else {
            list_->selectionModel()->select(index, rowFlags);
        }
        ++selected;
    }
    return selected;
}

void WishListWindow::appendRow(const WishListEntry& entry) {
    const int row = list_->rowCount();
    list_->insertRow(row);
    // Every cell gets an item, hidden columns included, because colourRows and the readers call
    // item() on each cell without checking for null.
    for (int column = 0; column < list_->columnCount(); ++column) {
        auto* item = new QTableWidgetItem;
        item->setTextAlignment(kColumns[column].alignment | Qt::AlignVCenter);
        list_->setItem(row, column, item);
    }
    list_->item(row, kNummer)->setText(QString::number(entry.nummer));
    showEntry(row, entry);
}

void WishListWindow::showEntry(int row, const WishListEntry& entry) {
    list_->item(row, kTitel)->setText(entry.values.titel);
    list_->item(row, kRelease)->setText(entry.values.releasedatum);
    // Shown as text such as "12.99 €"; selectionChanged cuts it back to the number for the field.
    list_->item(row, kPreis)->setText(wishListPriceText(entry.values.preis));
    list_->item(row, kKauflink)->setText(entry.values.kauflink);
    list_->item(row, kLink)->setText(entry.values.internetlink);
}

void WishListWindow::colourRows() {
    for (int row = 0; row < list_->rowCount(); ++row) {
        // Colours go by row index, so after any insert or removal the parity shifts and the rows
        // must be recoloured.
        const QColor background(row % 2 == 0 ? kEvenRowColour : kOddRowColour);
        for (int column = 0; column < list_->columnCount(); ++column) {
            list_->item(row, column)->setBackground(background);
        }
    }
}

std::vector<int> WishListWindow::selectedRows() const {
    std::vector<int> rows;
    for (int row = 0; row < list_->rowCount(); ++row) {
        // The title cell stands for its row, since selection always covers whole rows.
        if (list_->item(row, kTitel)->isSelected()) {
            rows.push_back(row);
        }
    }
    return rows;
}

void WishListWindow::selectionChanged() {
    if (ignoreSelection_) {
        return;
    }
    // Every field, the hidden buy link too, is cleared first, so nothing of the previous entry
    // stays behind.
    for (QLineEdit* field : {titel_, releasedatum_, url_, preis_, amazonlink_}) {
        field->clear();
    }
    const std::vector<int> rows = selectedRows();
    const bool several = rows.size() > 1;
    // Several selected rows disable the fields, matching save, which does nothing for more than
    // one row.
    for (QLineEdit* field : {titel_, releasedatum_, url_, preis_}) {
        field->setEnabled(!several);
    }
    if (several) {
        return;
    }
    if (rows.empty()) {
        setAddMode();
        return;
    }
    const int row = rows.front();
    titel_->setText(list_->item(row, kTitel)->text());
    releasedatum_->setText(list_->item(row, kRelease)->text());
    url_->setText(list_->item(row, kLink)->text());
    amazonlink_->setText(list_->item(row, kKauflink)->text());
    // The price field gets the number without the euro sign, e.g. "12.99 " from "12.99 €".
    preis_->setText(priceFieldText(list_->item(row, kPreis)->text()));
    amazonkaufen_->setVisible(!amazonlink_->text().isEmpty());
    mode_->setText(kEditMode);
    // The title names the entry; changing it here would make it another film.
    titel_->setEnabled(false);
}

void WishListWindow::setAddMode() {
    mode_->setText(kAddMode);
    // The fields keep their text, so what was typed can still be saved as a new entry.
    for (QLineEdit* field : {titel_, releasedatum_, url_, preis_}) {
        field->setEnabled(true);
    }
    amazonkaufen_->hide();
}

bool WishListWindow::inAddMode() const {
    return mode_->text() == kAddMode;
}

WishListValues WishListWindow::enteredValues() {
    double preis = 0;
    // An empty price field stays 0 without parsing; a filled one is trimmed in the field itself,
    // so the user sees the text that was read.
    if (!preis_->text().isEmpty()) {
        preis_->setText(preis_->text().trimmed());
        preis = parseWishListPrice(preis_->text());
    }
    return {titel_->text(), releasedatum_->text(), preis, amazonlink_->text(), url_->text()};
}

void WishListWindow::save() {
    const std::vector<int> rows = selectedRows();
    // With several rows selected nothing is saved, and the fields are disabled anyway.
    if (rows.size() > 1) {
        return;
    }
    if (titel_->text().isEmpty()) {
        // The browser reports a film it could not take itself.
        if (browserShowing()) {
            return;
        }
        prompts_.message(MessageKind::Information,
                         QStringLiteral("Bitte geben Sie den Titel des einzutragenden Films ein."));
        titel_->setFocus(Qt::OtherFocusReason);
        return;
    }
    const WishListValues values = enteredValues();
    // Add mode stores the entry and appends one row at the end whatever order the list is in,
    // without refilling.
    if (inAddMode()) {
        errors_.guard([&] {
            const WishListEntry added = addWishListEntry(wunschliste_, values);
            // Inserting the row must not run selectionChanged, which would clear the fields and
            // the mode.
            const QScopedValueRollback ignore(ignoreSelection_, true);
            appendRow(added);
            colourRows();
        });
    } else if (!rows.empty()) {
        const int row = rows.front();
        const int nummer = list_->item(row, kNummer)->text().toInt();
        errors_.guard([&] {
            changeWishListEntry(wunschliste_, nummer, values);
            // Runs only if changeWishListEntry returned normally, since both share the guard.
            showEntry(row, {nummer, values});
        });
    }
}

void WishListWindow::removeSelected() {
    const std::vector<int> rows = selectedRows();
    if (rows.empty()) {
        return;
    }
    // Abort keeps everything; any other answer goes on to remove the rows.
    if (prompts_.message(MessageKind::Information,
                         QStringLiteral("Die gewählten Einträge werden aus der Liste entfernt."),
                         Buttons::OkAbort) == Answer::Abort) {
        return;
    }
    const QScopedValueRollback ignore(ignoreSelection_, true);
    errors_.guard([&] {
        // The widget rows are still intact here, so each row's number is read before any row
        // leaves the table.
        for (const int row : rows) {
            removeWishListEntry(wunschliste_, list_->item(row, kNummer)->text().toInt());
        }
    });
    for (QLineEdit* field : {titel_, releasedatum_, url_, preis_, amazonlink_}) {
        field->clear();
    }
    setAddMode();
    // Removing from the bottom up keeps the remaining indexes valid. With rows 1 and 3 chosen,
    // removing row 1 first would move row 3 to 2, and row 3 would then be the wrong one or not
    // exist.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        list_->removeRow(*row);
    }
    // Row parity changed, so the alternating colours are laid out again.
    colourRows();
}

void WishListWindow::openShopLink() {
    // The buy link opens through the online services' browser, not the partner browser.
    online_.browser().openUrl(QUrl(amazonlink_->text()));
}

void WishListWindow::openInformationLink() {
    const std::vector<int> rows = selectedRows();
    if (rows.empty()) {
        return;
    }
    const QString link = list_->item(rows.front(), kLink)->text();
    if (link.isEmpty()) {
        prompts_.message(MessageKind::Information,
                         QStringLiteral("Für diesen Film wurde keine Info-Seite hinterlegt."));
        return;
    }
    // The info link opens in the partner browser, made on first use.
    partnerBrowser().browse(QUrl(link));
}

void WishListWindow::browsePartner() {
    // Clearing the selection puts the pane into add mode through selectionChanged, so a film taken
    // from the browser is added rather than written over a selected entry.
    list_->clearSelection();
    partnerBrowser().browse(QUrl(online_.addresses().partner));
}

void WishListWindow::takePartnerFilm(const PartnerFilm& film) {
    titel_->setText(film.titel);
    releasedatum_->setText(film.releasedatum);
    amazonlink_->setText(film.kauflink);
    url_->setText(film.url);
    preis_->setText(film.preis);
    // save picks add or change by the mode. The fields are cleared afterwards whether or not save
    // stored anything, e.g. when the title was empty.
    save();
    for (QLineEdit* field : {titel_, releasedatum_, amazonlink_, url_, preis_}) {
        field->clear();
    }
}

PartnerBrowser& WishListWindow::partnerBrowser() {
    // Created once and then kept; this window is both the browser's parent and the target its
    // films are handed to.
    if (browser_ == nullptr) {
        // A window of this one, so that the wish list's modality leaves it usable.
        browser_ = new PartnerBrowser(browserStorage_, online_, prompts_, *this, this);
    }
    return *browser_;
}

bool WishListWindow::browserShowing() const {
    // Lets save tell whether an empty title came while the browser was open.
    return browser_ != nullptr && browser_->isVisible();
}
