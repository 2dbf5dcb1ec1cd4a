/*
 * Searches the online services for a film, lists the hits and writes the chosen film's details
 * into the record dialog through the lookup target. lookUp stores the search term and runs the
 * dialog modally. A real show resets the controls and, when the target reports a pending lookup,
 * starts a single-shot timer that leads to search(). search() asks the update check first and only
 * then the lookup service, then fills the list. Choosing a hit (the finish link, a double click or
 * Enter) fetches its details, stores them and closes the dialog; in the add role it may also
 * upload the film. While a search or detail request waits, working_ stays set, and the entry
 * points that check it ignore further clicks.
 */
#include "lookupdialog.h"

#include "busycursor.h"
#include "dialogtaskbox.h"
#include "filmdetails.h"
#include "hoverlink.h"
#include "httpclient.h"
#include "lookedupfilm.h"
#include "lookuptarget.h"
#include "onlineservices.h"
#include "partnerbanner.h"
#include "prompts.h"
#include "rowcolours.h"
#include "screenfit.h"
#include "taskbox.h"
#include "updatecheck.h"
#include "upload.h"
#include "urlopener.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QShowEvent>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTaskPaneWidth = 140;
constexpr int kTitleColumnWidth = 204;
constexpr int kListWidth = 320;
constexpr int kListHeight = 190;
// The progress bar runs from 0 to this value. advanceProgress never sets it, so the bar only shows
// full when a step sets it after its request has finished.
constexpr int kFullProgress = 100;

// Matches the header labels and the text order of each row built in listHits. The ID and Link
// columns are hidden but still hold the dvdid that takeChosenFilm reads.
enum Column { kTitleColumn, kIdColumn, kDateColumn, kLinkColumn };

const QString kConnecting = u"Verbinden..."_s;
const QString kListReady = u"Liste verfügbar."_s;
const QString kNoData = u"Keine Daten."_s;
const QString kNoAnswer = u"Keine Antwort."_s;
const QString kDownloading = u"Download..."_s;
const QString kStoring = u"Speichern..."_s;
const QString kChecking = u"Prüfen..."_s;
const QString kFinished = u"Beendet."_s;
const QString kCriticalUpdate =
    u"Ein kritisches Programmupdate liegt auf unserem Server bereit. MovieDB ist deaktiviert, "
    u"bis das Update durchgeführt wurde."_s;
const QString kNothingFound = u"Keine Informationen am Server."_s;

// Marks a search or a detail request as running for as long as it lives.
class Working {
public:
    // The destructor clears the flag, so every return path out of search() or takeChosenFilm(),
    // early ones included, leaves working_ false again.
    explicit Working(bool& flag) : flag_(flag) { flag_ = true; }
    ~Working() { flag_ = false; }
    Working(const Working&) = delete;
    Working& operator=(const Working&) = delete;

private:
    bool& flag_;
};

}  // namespace

LookupDialog::LookupDialog(OnlineServices& services, Prompts& prompts, LookupTarget& target,
                           Role role, QWidget* parent)
    : QDialog(parent),
      services_(services),
      prompts_(prompts),
      target_(target),
      role_(role),
      startTimer_(new QTimer(this)),
      progressTimer_(new QTimer(this)) {
    // The object name tells the two roles apart; role_ later decides whether storeFilm may upload.
    setObjectName(role == Role::ForAddDialog ? u"lookupForAddDialog"_s : u"lookupForEditDialog"_s);
    setWindowTitle(u"MovieDB"_s);
    setModal(true);

    // "Abschließen" takes the place of "Abfrage": only one of them shows at a time.
    const DialogTaskBox tasks = createDialogTaskBox({{u"Infos"_s,
                                                      {{u"Abfrage"_s, u"queryLink"_s},
                                                       {u"Abschließen"_s, u"finishLink"_s},
                                                       {u"Hilfe"_s, u"helpLink"_s}}}},
                                                    kTaskPaneWidth, this);
    // The links come back in the order they were listed: 0 is "Abfrage", 1 is "Abschließen", 2 is
    // "Hilfe".
    tasks_ = tasks.box;
    query_ = tasks.links[0];
    finish_ = tasks.links[1];
    help_ = tasks.links[2];
    close_ = tasks.close;
    banner_ = new PartnerBanner(this);
    banner_->setObjectName(u"partnerBanner"_s);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(8);
    columns->addWidget(tasks_, 0, Qt::AlignTop);
    columns->addWidget(createListArea(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addLayout(columns, 1);
    layout->addWidget(banner_, 0, Qt::AlignHCenter);
    // The size is fixed from the layout while both task links and the extended-list link are still
    // shown. Hiding them later therefore does not shrink or resize the dialog.
    setFixedSize(sizeHint());

    // The list comes first so that keyboard users start on the hits. The header of the task box
    // closes the tab chain.
    setTabOrder(list_, extendedList_);
    setTabOrder(extendedList_, query_);
    setTabOrder(query_, finish_);
    setTabOrder(finish_, help_);
    setTabOrder(help_, close_);
    setTabOrder(close_, banner_);
    setTabOrder(banner_, tasks_->header());

    startTimer_->setObjectName(u"startTimer"_s);
    // The search waits this delay after the dialog shows, so the reset state can paint before the
    // blocking request starts.
    startTimer_->setInterval(kStartDelayMs);
    startTimer_->setSingleShot(true);
    progressTimer_->setObjectName(u"progressTimer"_s);
    progressTimer_->setInterval(kProgressIntervalMs);
    connect(startTimer_, &QTimer::timeout, this, &LookupDialog::startSearch);
    connect(progressTimer_, &QTimer::timeout, this, &LookupDialog::advanceProgress);

    connect(query_, &QAbstractButton::clicked, this, &LookupDialog::queryAgain);
    connect(finish_, &QAbstractButton::clicked, this, &LookupDialog::takeChosenFilm);
    connect(help_, &QAbstractButton::clicked, this, &LookupDialog::openHelp);
    connect(close_, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(extendedList_, &QAbstractButton::clicked, this, &LookupDialog::showExtendedList);
    connect(banner_, &QAbstractButton::clicked, this, &LookupDialog::openPortal);
    // A double click and Enter (see eventFilter) both take the selected hit, just as the finish
    // link does.
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &LookupDialog::takeChosenFilm);
    list_->installEventFilter(this);
}

LookupDialog::~LookupDialog() = default;

QWidget* LookupDialog::createListArea() {
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    auto* headingRow = new QHBoxLayout;
    auto* heading = new QLabel(u"DVD Informationen"_s, area);
    heading->setObjectName(u"listHeading"_s);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    extendedList_ = new HoverLink(u"Erweiterte Liste"_s, area);
    extendedList_->setObjectName(u"extendedListLink"_s);
    headingRow->addWidget(heading);
    headingRow->addStretch(1);
    headingRow->addWidget(extendedList_);
    column->addLayout(headingRow);

    list_ = new QTreeWidget(area);
    list_->setObjectName(u"hitList"_s);
    list_->setAccessibleName(u"DVD Informationen"_s);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHeaderLabels({u"Titel"_s, u"ID"_s, u"Datum"_s, u"Link"_s});
    list_->setColumnWidth(kTitleColumn, kTitleColumnWidth);
    list_->hideColumn(kIdColumn);
    list_->hideColumn(kLinkColumn);
    list_->header()->setStretchLastSection(false);
    list_->setMinimumSize(kListWidth, kListHeight);
    column->addWidget(list_, 1);

    auto* statusRow = new QHBoxLayout;
    auto* caption = new QLabel(u"Status:"_s, area);
    caption->setObjectName(u"statusCaption"_s);
    status_ = new QLabel(area);
    status_->setObjectName(u"statusLine"_s);
    status_->setTextFormat(Qt::PlainText);
    caption->setBuddy(status_);
    progressBar_ = new QProgressBar(area);
    progressBar_->setObjectName(u"progressBar"_s);
    progressBar_->setRange(0, kFullProgress);
    progressBar_->setTextVisible(false);
    progressBar_->setFixedWidth(110);
    progressBar_->setAccessibleName(u"Fortschritt"_s);
    statusRow->addWidget(caption);
    statusRow->addWidget(status_, 1);
    statusRow->addWidget(progressBar_);
    column->addLayout(statusRow);
    return area;
}

void LookupDialog::lookUp(const QString& searchTerm) {
    searchTerm_ = searchTerm;
    // The dialog is centred on its caller only when the caller is visible. Otherwise it keeps the
    // position the window system gives it.
    if (const QWidget* caller = parentWidget(); caller != nullptr && caller->isVisible()) {
        const QRect around = caller->frameGeometry();
        const QSize own = frameGeometry().size();
        move(around.topLeft() + centredPosition(around.size(), own));
    }
    // Blocks in the dialog's own event loop until accept or reject.
    exec();
}

void LookupDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window. Skipping them keeps the current hits and does not start a second search.
    if (event->spontaneous()) {
        return;
    }
    resetForQuery();
    // The hits are what the dialog is about; the keyboard starts there.
    list_->setFocus(Qt::OtherFocusReason);
    // Without a pending lookup the dialog just shows its reset state, and the user has to click
    // "Abfrage".
    if (target_.takeLookupPending()) {
        startTimer_->start();
    }
}

void LookupDialog::hideEvent(QHideEvent* event) {
    // A search that has not started yet is not wanted once the dialog is gone.
    startTimer_->stop();
    QDialog::hideEvent(event);
}

void LookupDialog::resetForQuery() {
    progressMs_ = 0;
    progressBar_->setValue(0);
    extendedList_->hide();
    finish_->hide();
    query_->show();
    list_->clear();
    list_->setEnabled(true);
    setStatus(kConnecting);
}

// A timer-started search passes true as moviedbFirst_ to the lookup service; showExtendedList
// passes false.
void LookupDialog::startSearch() {
    startTimer_->stop();
    moviedbFirst_ = true;
    const BusyCursor busy;
    search();
}

// The search restarts through the timer rather than directly, so the cleared list and the
// "Verbinden..." status paint before the request blocks.
void LookupDialog::queryAgain() {
    if (working_) {
        return;
    }
    resetForQuery();
    startTimer_->start();
}

// Searches again at once with moviedbFirst_ false. The link only appears after a search that
// reported maker hits.
void LookupDialog::showExtendedList() {
    if (working_) {
        return;
    }
    moviedbFirst_ = false;
    list_->clear();
    search();
}

void LookupDialog::search() {
    // Set for the whole search, including the update check, so clicks during either request are
    // ignored.
    const Working working(working_);
    setStatus(kConnecting);
    progressMs_ = 0;

    // The update check runs before every search. A critical update (available and stopMark) closes
    // the dialog, and an unanswered check ends the search before the lookup is asked.
    const UpdateAnswer update = check_updates(services_.client(), services_.addresses());
    if (update.available && update.stopMark) {
        setStatus(kFinished);
        // The message waits for the user with the normal cursor.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        prompts_.message(MessageKind::Error, kCriticalUpdate);
        QApplication::restoreOverrideCursor();
        reject();
        return;
    }
    if (!update.answered) {
        noAnswer();
        return;
    }

    list_->clear();
    SearchResult result;
    {
        const BusyCursor busy;
        result = services_.lookup().search(searchTerm_, moviedbFirst_, *this);
    }
    if (!result.answered) {
        noAnswer();
        return;
    }
    // Shows the link only for a result with makerHits. The extended list's own result can hide it
    // again.
    extendedList_->setVisible(result.makerHits);
    listHits(result.hits);
    progressBar_->setValue(kFullProgress);
}

void LookupDialog::listHits(const std::vector<HitRow>& hits) {
    list_->clear();
    // No hits gives one placeholder row in a disabled list. takeChosenFilm refuses a disabled
    // list, so that row can never be taken; "Abfrage" comes back instead.
    if (hits.empty()) {
        list_->addTopLevelItem(new QTreeWidgetItem(QStringList{kNothingFound}));
        setStatus(kNoData);
        list_->setEnabled(false);
        query_->show();
        finish_->hide();
        return;
    }
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(hits.size()));
    for (const HitRow& hit : hits) {
        auto* row = new QTreeWidgetItem(QStringList{hit.title, hit.dvdid, hit.year, hit.link});
        // rows.size() is read before the append, so the first row gets the even colour and the
        // second the odd one.
        const QColor background(rows.size() % 2 == 0 ? kEvenRowColour : kOddRowColour);
        for (int column = 0; column < list_->columnCount(); ++column) {
            row->setBackground(column, background);
        }
        rows.append(row);
    }
    list_->addTopLevelItems(rows);
    list_->setEnabled(true);
    setStatus(kListReady);
    query_->hide();
    finish_->show();
}

void LookupDialog::takeChosenFilm() {
    const QList<QTreeWidgetItem*> chosen = list_->selectedItems();
    // Ignores a second request while one runs, an empty selection, and the disabled placeholder
    // list.
    if (working_ || chosen.isEmpty() || !list_->isEnabled()) {
        return;
    }
    // Read before the request because the list is disabled and may change while the details load.
    const QString dvdid = chosen.front()->text(kIdColumn);
    const Working working(working_);
    std::optional<FilmDetails> details;
    {
        const BusyCursor busy;
        // Disabled so that no other hit can be chosen during the download. It is enabled again
        // only on failure, because success closes the dialog.
        list_->setEnabled(false);
        setStatus(kDownloading);
        progressBar_->setValue(0);
        details = services_.lookup().details(dvdid, *this);
    }
    progressBar_->setValue(kFullProgress);
    if (!details) {
        setStatus(kNoAnswer);
        list_->setEnabled(true);
        return;
    }
    // The dialog may have been closed while the event loop ran during the request. In that case
    // the target receives nothing.
    if (!isVisible()) {
        return;  // closed while the details were on their way: nothing is written
    }
    setStatus(kStoring);
    storeFilm(*details);
    accept();
}

void LookupDialog::storeFilm(const FilmDetails& details) {
    // All defaults and mappings are applied in LookedUpFilm before the target sees the values.
    const LookedUpFilm film = LookedUpFilm::fromDetails(details, services_.extendedCastInfos());
    target_.storeLookedUpFilm(film);
    // Only the add role uploads. It does so when the partner supplied the details, or when the
    // film built for upload has the "---" placeholder as its producer.
    if (role_ != Role::ForAddDialog) {
        return;
    }
    // Films only the partner knew, or without a producer, complete the maker's database.
    if (services_.lookup().details_from_partner() ||
        target_.filmForUpload(film.uploadCast).produzent == u"---") {
        upload(film.uploadCast);
    }
}

void LookupDialog::upload(const QString& shortCast) {
    setStatus(kChecking);
    progressBar_->setValue(0);
    // The progress timer moves the bar for as long as the upload call blocks. requestEnded stops
    // it before the bar is set to full.
    requestStarted();
    upload_to_zevorazav(services_.client(), services_.addresses(),
                        target_.filmForUpload(shortCast));
    requestEnded();
    progressBar_->setValue(kFullProgress);
    setStatus(kFinished);
}

// Sets the bar to full so the failed step reads as ended. The list and the links keep the state
// they had.
void LookupDialog::noAnswer() {
    progressBar_->setValue(kFullProgress);
    setStatus(kNoAnswer);
}

void LookupDialog::setStatus(const QString& text) {
    status_->setText(text);
    // Shown at once: the request that follows keeps the window from painting until it waits.
    status_->repaint();
}

QString LookupDialog::statusText() const {
    return status_->text();
}

int LookupDialog::progress() const {
    return progressBar_->value();
}

// Each tick adds one interval, so the bar shows the tick count. After 30 ticks progressMs_ is 30
// intervals and the bar reads 30. The bar stops at 99 until a step sets it to 100.
void LookupDialog::advanceProgress() {
    progressMs_ += kProgressIntervalMs;
    if (progressMs_ / kProgressIntervalMs < kFullProgress) {
        progressBar_->setValue(progressMs_ / kProgressIntervalMs);
    }
}

void LookupDialog::requestStarted() {
    // Restarts the count so that each request's bar starts from zero.
    progressMs_ = 0;
    progressTimer_->start();
}

void LookupDialog::requestEnded() {
    progressTimer_->stop();
}

void LookupDialog::openHelp() {
    services_.browser().openUrl(QUrl(services_.addresses().maker + u"/deutsch/dvdfeatures.php"_s));
}

void LookupDialog::openPortal() {
    services_.browser().openUrl(QUrl(services_.addresses().partner + u"/"_s));
}

bool LookupDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter on a hit takes it, as a double click does.
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Only an unmodified Return or Enter counts. Returning true keeps the key from reaching
        // the list.
        if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
            key.modifiers() == Qt::NoModifier) {
            takeChosenFilm();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
