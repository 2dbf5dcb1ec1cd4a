/*
 * Builds the main window around the collection list and connects its menu commands, task links,
 * shortcuts and child windows to list-based handlers. The constructor creates the columns, status
 * bar, menu and dialogs, connects them, and then applies the stored settings. The list is first
 * filled only when the window is first shown. The sort order, the lent list and the visible
 * numbers are shared with the list, the dialogs and the lending commands. Commands that change the
 * database then reread or patch the list, and on close the placement and options are written back
 * once.
 */
#include "mainwindow.h"

#include "aboutbox.h"
#include "adddialog.h"
#include "backup.h"
#include "busycursor.h"
#include "chosenprinter.h"
#include "collectionlist.h"
#include "collectionsearch.h"
#include "collectiontables.h"
#include "compaction.h"
#include "coverfolder.h"
#include "coverprint.h"
#include "coverviewer.h"
#include "databasecommands.h"
#include "databaseswitch.h"
#include "deletewarning.h"
#include "detailscolumn.h"
#include "detailview.h"
#include "discinsertion.h"
#include "dvdgeneralname.h"
#include "editdialog.h"
#include "errorhandler.h"
#include "excelexportdialog.h"
#include "excelviewselection.h"
#include "favouritesdialog.h"
#include "favouritesstrip.h"
#include "genrepresetsdialog.h"
#include "hoverlink.h"
#include "htmlexport.h"
#include "infopanel.h"
#include "keptplaces.h"
#include "leftovers.h"
#include "lendingcommands.h"
#include "lendingdialog.h"
#include "lendingoverview.h"
#include "listprintjob.h"
#include "lookupdialog.h"
#include "mainmenu.h"
#include "mainstatusbar.h"
#include "makerlinks.h"
#include "mediadeletion.h"
#include "mountwatcher.h"
#include "onlineservices.h"
#include "printedrows.h"
#include "printlayoutwindow.h"
#include "printoptionsdialog.h"
#include "proxysetupdialog.h"
#include "qtprogress.h"
#include "readonlynotice.h"
#include "records.h"
#include "saveconfirmation.h"
#include "screenplacement.h"
#include "settings.h"
#include "startupsettings.h"
#include "taskbox.h"
#include "taskcolumn.h"
#include "updatecommand.h"
#include "urlopener.h"
#include "viewsetupdialog.h"
#include "volumelabel.h"
#include "windowkeys.h"
#include "windowmetrics.h"
#include "wishlistwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The error box when the list cannot be read: what failed, then the cause.
QString listUnreadableText(const std::exception& cause) {
    // The cause's own text follows after a blank line, decoded as UTF-8.
    return QStringLiteral("Die Liste der Sammlung kann nicht gelesen werden.\n\n") +
           QString::fromUtf8(cause.what());
}

// The status bar's count after a failed read, which has no number to give.
QString unreadListStatusText() {
    return QStringLiteral("Datenbank: Liste nicht lesbar");
}

// A task link does what its menu command does and is offered while the command is.
void followAction(QAbstractButton& link, QAction& action) {
    // The enabled state is copied now and again on each change of the action. The connection's
    // context is the link, so it ends when the link is destroyed.
    link.setEnabled(action.isEnabled());
    QObject::connect(&link, &QAbstractButton::clicked, &action, &QAction::trigger);
    QObject::connect(&action, &QAction::changed, &link,
                     [&link, &action] { link.setEnabled(action.isEnabled()); });
}

QFrame* thinPanel(const QString& objectName, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(objectName);
    // Only an empty 6-pixel strip that edges the list above and below.
    panel->setFixedHeight(6);
    return panel;
}

QSize desktopSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, kDesignSize is used, so centring still has a size to work from.
    return screen != nullptr ? screen->geometry().size() : kDesignSize;
}

}  // namespace

// Construction order matters. createCentre sets list_, which the search, the Excel selection and
// the lending commands dereference. menu_ must exist before the lending, disc and command
// connections use its actions. The stored settings come last, after the connections that react to
// them.
MainWindow::MainWindow(Database& database, CollectionTables& tables, Settings& settings,
                       Prompts& prompts, const ErrorHandler& errors, const Clock& clock,
                       MountTableSource& mounts, OnlineServices& online,
                       const QString& programFolder, QWidget* parent)
    : QMainWindow(parent),
      database_(database),
      tables_(tables),
      settings_(settings),
      prompts_(prompts),
      errors_(errors),
      online_(online),
      databaseCommands_(std::make_unique<DatabaseCommands>(database, tables, prompts)),
      updateCommand_(std::make_unique<UpdateCommand>(online, prompts)),
      progress_(std::make_unique<QtProgress>(*this)),
      printer_(std::make_unique<ChosenPrinter>(prompts, [&database] { return database.path(); })) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Zelluvo"));
    setMinimumHeight(kMinimumWindowHeight);

    auto* centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("zelluvoCentre"));
    auto* columns = new QHBoxLayout(centre);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    taskColumn_ = new TaskColumn(centre);
    detailsColumn_ = new DetailsColumn(database_, centre);
    columns->addWidget(taskColumn_);
    // createCentre creates list_ as a side effect, so it must run before any line below that
    // dereferences list_.
    columns->addWidget(createCentre(), 1);
    columns->addWidget(detailsColumn_);
    setCentralWidget(centre);
    // The same blue gradient lies behind the centre and both side columns, picked out by object
    // name.
    centre->setStyleSheet(
        QStringLiteral("#zelluvoCentre, #taskColumn, #detailsColumn { background: "
                       "qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                       " stop:0 #7ba2e7, stop:1 #6375d6); }"));

    statusBar_ = new MainStatusBar(this);
    setStatusBar(statusBar_);
    menu_ = std::make_unique<MainMenu>(*menuBar(), *this);
    // Needs the task column's search box and the list, both created above.
    search_ = new CollectionSearch(*taskColumn_, *list_, this);
    viewSetup_ = new ViewSetupDialog(prompts_, this);
    addDialog_ =
        new AddDialog(database_, tables_, visibleNumbers_, prompts_, online_, errors_, clock, this);
    genrePresets_ = new GenrePresetsDialog(database_, prompts_, errors_, this);
    proxySetup_ =
        new ProxySetupDialog(settings_, online_.client(), online_.addresses().cipherKey, this);
    editDialog_ =
        new EditDialog(database_, tables_, visibleNumbers_, prompts_, online_, errors_, this);
    favourites_ = new FavouritesStrip(
        tables_.favoritendb, FavouritesWindow::Main, online_.browser(),
        [this] { return selectedTitle(); }, errors_);
    favourites_->showIn(taskColumn_->favouritesArea());
    favouritesDialog_ = new FavouritesDialog(tables_.favoritendb, prompts_, errors_, this);
    aboutBox_ = new AboutBox(MakerLinks::from(online_.addresses()), online_.browser(), this);
    coverViewer_ = new CoverViewer(prompts_, this);
    detailView_ = new DetailView(database_, tables_, *coverViewer_, this);
    coverPrint_ = new CoverPrint(prompts_, *printer_, this);
    wishList_ = new WishListWindow(tables_.wunschliste, prompts_, errors_, online_,
                                   settings_.folder() + QStringLiteral("/Scenaro"), this);
    // The selection maps a list row to its medium's number through the model at the time of the
    // call, so it follows later list changes.
    listSelection_ = std::make_unique<ExcelViewSelection>(
        *list_, [this](int row) { return list_->collectionModel().nummerAt(row); });
    excelExport_ =
        new ExcelExportDialog(database_, *listSelection_, prompts_, errors_, programFolder, this);
    printOptions_ = new PrintOptionsDialog(
        listPrintSwitches_,
        {[this](const ListPrintOptions& options) { printList(options); },
         [this](const ListPrintOptions& options) { return previewList(options); },
         [this] { return exportHtml(); }},
        this);
    printLayout_ = new PrintLayoutWindow(
        prompts_,
        [](const QColor& current, QWidget& over) -> std::optional<QColor> {
            // A cancelled colour dialog returns an invalid colour, which becomes nullopt.
            const QColor chosen = QColorDialog::getColor(current, &over);
            return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
        },
        [this](const ListPrintOptions& options) { printList(options); },
        [this](const ListPrintOptions& options) { return previewList(options); }, programFolder,
        this);
    // The lending commands share lentList_ and the list with the window; connectMenu hooks them to
    // the lending actions built by menu_.
    lending_ = new LendingCommands(database_, lentList_, *list_, detailsColumn_->infoPanel(), clock,
                                   errors_, *progress_, *this);
    lending_->connectMenu(*menu_);
    // Runs after addDialog_ and menu_ exist, because the disc flow connects to both.
    watchForDiscs(mounts);
    connectCommands();
    connectList();
    // Tab moves from the list to the search box.
    setTabOrder(list_, &taskColumn_->searchBox());

    // The design size is set before the settings are applied, because restorePlacement centres the
    // default placement from size().
    resize(kDesignSize);
    applyStartupSettings();
    // Each key first goes through mainShortcutFor; a match is handed to runShortcut.
    handleWindowKeys(*this, mainShortcutFor,
                     [this](MainShortcut shortcut) { runShortcut(shortcut); });
}

MainWindow::~MainWindow() {
    // The list reads the lent list until it is gone, so it goes before the members.
    delete centralWidget();
}

QWidget* MainWindow::createCentre() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("listPanel"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(0);
    list_ = new CollectionList(lentList_, panel);
    layout->addWidget(thinPanel(QStringLiteral("listTopEdge"), panel));
    layout->addWidget(list_, 1);
    layout->addWidget(thinPanel(QStringLiteral("listBottomEdge"), panel));
    return panel;
}

// Wires each menu command to its handler, so the task links, the shortcuts and the context menu
// all take the same route through the menu actions.
void MainWindow::connectCommands() {
    // The four task links trigger their menu commands and take on their enabled state.
    followAction(taskColumn_->newMediumLink(), menu_->newMedium());
    followAction(taskColumn_->editMediumLink(), menu_->editMedium());
    followAction(taskColumn_->removeMediaLink(), menu_->removeMedia());
    followAction(taskColumn_->printLink(), menu_->printList());

    connect(&menu_->createEmptyDatabase(), &QAction::triggered, this,
            [this] { errors_.guard([this] { databaseCommands_->createEmptyDatabase(); }); });
    connect(&menu_->upgradeDatabase(), &QAction::triggered, this, &MainWindow::upgradeDatabase);
    connect(&menu_->compactDatabase(), &QAction::triggered, this, [this] {
        errors_.guard([this] {
            // requireWritable is checked first inside the guard, so a read-only collection stops
            // the command before it reaches the file.
            database_.requireWritable();
            compactDatabase(database_, prompts_, *progress_);
        });
        // The file was written anew and every statement on it closed.
        addDialog_->collectionReplaced();
    });
    connect(&menu_->backupDatabase(), &QAction::triggered, this, [this] {
        errors_.guard([this] {
            // Unlike compaction and the cover folder, backup does not ask for a writable
            // collection.
            backupDatabase(database_.path(), prompts_, *progress_,
                           Leftovers::inSettingsFolder(settings_.folder()));
        });
    });
    connect(&menu_->switchDatabase(), &QAction::triggered, this, &MainWindow::switchCollection);
    connect(&menu_->newCoverFolder(), &QAction::triggered, this, [this] {
        errors_.guard([this] {
            database_.requireWritable();
            setCoverFolder(database_, prompts_, *progress_);
        });
    });
    // Closing goes through closeEvent, which saves the window's state.
    connect(&menu_->quit(), &QAction::triggered, this, &QWidget::close);
    connect(&menu_->removeMedia(), &QAction::triggered, this, &MainWindow::removeSelectedMedia);
    // The menu and context-menu removals share one handler, which reads the selection itself.
    connect(&menu_->listRemoveMedia(), &QAction::triggered, this, &MainWindow::removeSelectedMedia);
    connect(&menu_->viewSetup(), &QAction::triggered, this, &MainWindow::openViewSetup);
    connect(&menu_->genrePresets(), &QAction::triggered, this, &MainWindow::openGenrePresets);
    connect(&menu_->proxySetup(), &QAction::triggered, this, &MainWindow::openProxySetup);
    connect(&menu_->wishList(), &QAction::triggered, this, &MainWindow::openWishList);
    connect(&menu_->excelExport(), &QAction::triggered, this, &MainWindow::openExcelExport);
    connect(&menu_->updates(), &QAction::triggered, this, [this] { updateCommand_->run(); });
    connect(&menu_->manageFavourites(), &QAction::triggered, this, &MainWindow::manageFavourites);
    connect(&menu_->htmlExport(), &QAction::triggered, this, &MainWindow::exportHtml);
    // Enabled here once connected, whatever state the menu built it in; the same holds for the
    // detail view below.
    menu_->printList().setEnabled(true);
    connect(&menu_->printList(), &QAction::triggered, this, &MainWindow::openPrintOptions);
    connectHelpMenu();
    // The lookup dialogs read the option from the online services.
    connect(&menu_->extendedCastInfos(), &QAction::toggled, this,
            [this](bool on) { online_.setExtendedCastInfos(on); });
    // Both add commands open the add dialog straight away, without a read-only check here.
    for (QAction* add : {&menu_->newMedium(), &menu_->listAddMedium()}) {
        connect(add, &QAction::triggered, addDialog_, &AddDialog::openForNewMedia);
    }
    // The status bar shows each count the add dialog reports, without rereading the list.
    connect(addDialog_, &AddDialog::collectionCountChanged, this,
            [this](int count) { statusBar_->setCountText(totalMoviesText(count)); });
    connect(addDialog_, &AddDialog::closed, this, &MainWindow::addDialogClosed);
    for (QAction* edit : {&menu_->editMedium(), &menu_->listEditMedium()}) {
        connect(edit, &QAction::triggered, this, &MainWindow::editSelectedMedia);
    }
    connect(editDialog_, &EditDialog::saved, this, &MainWindow::editedMediumSaved);
    // On stepped, only the info panel reloads the medium; the list row is refreshed only on saved.
    connect(editDialog_, &EditDialog::stepped, this, [this](int nummer) {
        errors_.guard([&] { detailsColumn_->infoPanel().refreshEditedMedium(nummer); });
    });
    menu_->detailView().setEnabled(true);
    connect(&menu_->detailView(), &QAction::triggered, this, &MainWindow::openDetailView);
    // applied changes the columns at once; accepted then rereads all rows for the new fields.
    connect(viewSetup_, &ViewSetupDialog::applied, this,
            [this](const ColumnLayout& layout) { list_->setColumnLayout(layout); });
    connect(viewSetup_, &QDialog::accepted, this, &MainWindow::buildFullList);

    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        // Edit and Remove are enabled only while a row is selected at the moment the menu opens.
        // The position is in viewport coordinates, so it is mapped through the viewport.
        const bool selected = list_->firstSelectedRow() >= 0;
        menu_->listEditMedium().setEnabled(selected);
        menu_->listRemoveMedia().setEnabled(selected);
        menu_->listMenu().popup(list_->viewport()->mapToGlobal(position));
    });
}

void MainWindow::connectHelpMenu() {
    const MakerLinks links = MakerLinks::from(online_.addresses());
    // The inner lambda captures the URL by value, so each action keeps its own link after links
    // goes out of scope.
    const auto openLink = [this](const QUrl& link) {
        return [this, link] { online_.browser().openUrl(link); };
    };
    connect(&menu_->homepage(), &QAction::triggered, this, openLink(links.homepage));
    connect(&menu_->forum(), &QAction::triggered, this, openLink(links.forum));
    connect(&menu_->contact(), &QAction::triggered, this, openLink(links.contact));
    connect(&menu_->about(), &QAction::triggered, this, &MainWindow::showAboutBox);
}

void MainWindow::watchForDiscs(MountTableSource& mounts) {
    auto* watcher = new MountWatcher(mounts, this);
    // Every window that must hold the flow back is modal; the flow asks for modal windows itself.
    discInsertion_ = new DiscInsertion({*watcher, ReadDVDGeneralName, kLabelFolder},
                                       menu_->diskomat(), prompts_, errors_, *this);
    // The wiring runs both ways: the add dialog can start a disc search, and DiscInsertion hands a
    // disc for addition back to the add dialog.
    connect(addDialog_, &AddDialog::lookForDiscsRequested, discInsertion_,
            &DiscInsertion::lookForDiscs);
    connect(discInsertion_, &DiscInsertion::additionRequested, addDialog_,
            &AddDialog::takeInsertedDisc);
}

void MainWindow::connectList() {
    connect(list_, &CollectionList::columnClicked, this, &MainWindow::sortByColumn);
    connect(list_, &CollectionList::doubleClickAction, this, &MainWindow::listDoubleClickAction);
    // The list's remove request takes the same route as the menu command.
    connect(list_, &CollectionList::removeRequested, &menu_->removeMedia(), &QAction::trigger);
    InfoPanel* panel = &detailsColumn_->infoPanel();
    connect(list_, &CollectionList::selectItem, this, &MainWindow::showSelectedMedium);
    connect(list_, &CollectionList::focusLeft, panel, &InfoPanel::hideLentMarker);
    connect(search_, &CollectionSearch::typing, panel, &InfoPanel::collapseLending);
    connect(search_, &CollectionSearch::reloadRequested, this, &MainWindow::reloadList);
    connect(search_, &CollectionSearch::searchStarting, panel, &InfoPanel::showEmptyPanel);
    connect(panel, &InfoPanel::previewRequested, this, [this](const QString& coverPath) {
        coverViewer_->showCover(coverPath, screen()->availableGeometry());
    });
    connect(panel, &InfoPanel::printRequested, this,
            [this](const QString& coverPath) { coverPrint_->print(coverPath, *this); });
    connect(detailView_, &DetailView::printRequested, this,
            [this](const QString& coverPath) { coverPrint_->print(coverPath, *detailView_); });
    connect(coverViewer_, &CoverViewer::printRequested, this,
            [this](const QString& coverPath) { coverPrint_->print(coverPath, *coverViewer_); });
    // The panel's request opens the detail view only while the menu command is enabled.
    connect(panel, &InfoPanel::detailViewRequested, this, [this] {
        if (menu_->detailView().isEnabled()) {
            menu_->detailView().trigger();
        }
    });
    // The status count follows the narrowed list.
    connect(search_, &CollectionSearch::narrowed, this, &MainWindow::showListCount);
}

// Applies the stored settings but does not fill the list; that waits for the first show.
void MainWindow::applyStartupSettings() {
    const StartupSettings startup = readStartupSettings(settings_);
    list_->setColumnLayout(startup.layout);
    menu_->diskomat().setChecked(startup.diskomat);
    menu_->extendedCastInfos().setChecked(startup.extendedCastInfos);
    // Set directly as well, because setChecked emits toggled only on a change, so an option
    // already matching the action would never reach the online services.
    online_.setExtendedCastInfos(startup.extendedCastInfos);
    listOrder_ = startup.order;
    coverFolder_ = startup.coverFolder;
    detailsColumn_->infoPanel().setCoverFolder(coverFolder_);
    taskColumn_->setColumnFields(startup.layout.fields());
    // The placement is restored before fitToWindowSize, so the panel metrics use the restored
    // size.
    restorePlacement();
    fitToWindowSize();
    // The lent list is loaded here, before the first fill reads it.
    errors_.guard([this] { loadLentList(lentList_, database_); });
    favourites_->rebuild();
}

void MainWindow::restorePlacement() {
    errors_.guard([this] {
        // The centred placement is the default handed to both ensurePlacementRow and
        // readPlacement.
        const Placement centred = centredPlacement(desktopSize(), size());
        ensurePlacementRow(tables_.prg, centred);
        const Placement placement = readPlacement(tables_.prg, centred);
        const QRect fitted =
            fitOnScreen(QRect(placement.x, placement.y, placement.width, placement.height));
        move(fitted.topLeft());
        resize(fitted.size());
        // Maximising is added after the normal geometry is set, so un-maximising returns to the
        // stored rectangle.
        if (placement.fullscreen) {
            setWindowState(windowState() | Qt::WindowMaximized);
        }
    });
}

// Unlike reloadList, a full build hands visibleNumbers_ to readListRows, passes the task column
// the current fields and focuses the list.
void MainWindow::buildFullList() {
    fillList(&visibleNumbers_);
    taskColumn_->setColumnFields(list_->collectionModel().layout().fields());
    list_->setFocus();
}

void MainWindow::reloadList() {
    fillList(nullptr);
}

void MainWindow::fillList(VisibleNumbers* numbers) {
    // Cleared first, so a failed read leaves showListCount reporting the list as unreadable.
    listRead_ = false;
    {
        const BusyCursor busy;
        // The old rows go first, so that they and the new ones are not held at once.
        list_->setRows({});
        try {
            list_->setRows(readListRows(database_, listOrder_,
                                        list_->collectionModel().layout().fields(), numbers));
            listRead_ = true;
        } catch (const std::exception& error) {
            prompts_.message(MessageKind::Error, listUnreadableText(error));
        }
    }
    showListCount();
    showSortColumn();
}

void MainWindow::showListCount() {
    // An empty list that could not be read says nothing of how many media there are.
    statusBar_->setCountText(listRead_ ? totalMoviesText(list_->collectionModel().rowCount())
                                       : unreadListStatusText());
}

void MainWindow::showSortColumn() {
    // columnOf counts layout columns from 0, and the list's header counts from 1. Example: a sort
    // field in layout column 0 marks header column 1, and a field not shown gives -1, so no column
    // is marked.
    const std::optional<int> column =
        list_->collectionModel().layout().columnOf(markedField(listOrder_));
    list_->showSortColumn(column ? *column + 1 : -1,
                          listOrder_.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void MainWindow::sortByColumn(int column) {
    const std::vector<ListColumn>& columns = list_->collectionModel().layout().columns;
    // Header column 0 has no layout column. Example: with three layout columns, clicks on 1 to 3
    // map to columns[0] to columns[2], and any other click is ignored.
    if (column < 1 || column > static_cast<int>(columns.size())) {
        return;
    }
    listOrder_ = orderAfterClickOn(listOrder_, columns[static_cast<size_t>(column - 1)].field);
    // The search is cleared because the sorted list is rebuilt in full.
    taskColumn_->searchBox().clear();
    buildFullList();
}

void MainWindow::listDoubleClickAction() {
    // A double click opens the detail view when a row is selected and a new medium otherwise, and
    // only while that command is enabled.
    QAction& command = list_->firstSelectedRow() >= 0 ? menu_->detailView() : menu_->newMedium();
    if (command.isEnabled()) {
        command.trigger();
    }
}

void MainWindow::openDetailView() {
    const int row = list_->firstSelectedRow();
    if (row < 0) {
        return;
    }
    const int nummer = list_->collectionModel().nummerAt(row);
    errors_.guard([&] { detailView_->showMedium(nummer, coverFolder_); });
    // showMedium has returned by now, so the view's request to edit can be read.
    if (detailView_->editRequested()) {
        // The view has gone first, so the edit dialog does not open over it.
        QCoreApplication::processEvents();
        editSelectedMedia();
    }
}

void MainWindow::editSelectedMedia() {
    // The read-only check comes before the selection is read, so a read-only collection opens no
    // dialog.
    if (!errors_.guard([this] { database_.requireWritable(); })) {
        return;
    }
    std::vector<int> nummers;
    // Each selected row is turned into its medium number now, while the model still matches the
    // selection.
    for (const int row : list_->selectedRowNumbers()) {
        nummers.push_back(list_->collectionModel().nummerAt(row));
    }
    editDialog_->openForMedia(nummers);
}

void MainWindow::editedMediumSaved(int nummer) {
    // The row is refreshed before the panel, and refreshRow already reruns the selection handler.
    refreshRow(nummer);
    errors_.guard([&] { detailsColumn_->infoPanel().refreshEditedMedium(nummer); });
}

void MainWindow::addDialogClosed() {
    taskColumn_->searchBox().clear();
    reloadList();
}

void MainWindow::refreshRow(int nummer) {
    CollectionModel& model = list_->collectionModel();
    // A negative row means the medium is not in the current list, so there is no row to replace.
    const int row = model.rowOfNummer(nummer);
    if (row < 0) {
        return;
    }
    errors_.guard([&] {
        // If the medium cannot be read, the old row stays as it is.
        if (std::optional<CollectionRow> updated =
                readListRow(database_, nummer, model.layout().fields())) {
            model.replaceRow(row, std::move(*updated));
        }
    });
    // The row's medium has changed: the panel loads it again even when it shows it.
    detailsColumn_->infoPanel().forgetShownMedium();
    // Running the selection handler again makes the panel load the changed medium.
    list_->runSelectionHandler(row);
}

void MainWindow::showSelectedMedium(int row) {
    InfoPanel& panel = detailsColumn_->infoPanel();
    // An open lending box hides the lent marker first, even when the selection is then ignored.
    if (!panel.lendingBox().isCollapsed()) {
        panel.hideLentMarker();
    }
    // While the panel is busy or Ctrl+Alt is held, the selection change is ignored and the count
    // is left unchanged.
    if (panel.isBusy() || list_->isCtrlAltHeld()) {
        return;
    }
    // Several media selected: the panel keeps the one it shows, and stops following the
    // selection until a click or a released key brings the handler back.
    if (list_->selectedRowNumbers().size() >= 2) {
        list_->setSelectionHandlerAttached(false);
        return;
    }
    showListCount();
    // No selected row clears the panel through kNoMedium.
    const int nummer = row < 0 ? kNoMedium : list_->collectionModel().nummerAt(row);
    errors_.guard([&] { panel.showSelectedMedium(nummer); });
}

void MainWindow::removeSelectedMedia() {
    const std::vector<int> rows = list_->selectedRowNumbers();
    // An empty selection returns silently, before the read-only check, so no error appears.
    if (rows.empty() || !errors_.guard([this] { database_.requireWritable(); })) {
        return;
    }
    // Any answer other than Ok, including Abort, stops the removal.
    if (prompts_.message(MessageKind::Warning, deleteWarningText(static_cast<int>(rows.size())),
                         Buttons::OkAbort) != Answer::Ok) {
        return;
    }
    std::vector<int> nummers;
    // The numbers are read before deletion, while the model still holds these rows.
    for (const int row : rows) {
        nummers.push_back(list_->collectionModel().nummerAt(row));
    }
    bool deleted = false;
    errors_.guard([&] { deleted = deleteMedia(database_, nummers, visibleNumbers_, *progress_); });
    if (!deleted) {
        // Failed or cancelled: nothing was deleted, the list still shows the collection as it is.
        return;
    }
    // After a successful delete, the loans, rows and panel are updated from the same lists,
    // without rereading the database.
    lentList_.removeAllOf(nummers);
    list_->collectionModel().removeRowsAt(rows);
    detailsColumn_->infoPanel().showEmptyPanel();
    showListCount();
}

void MainWindow::openViewSetup() {
    // open() returns at once; the result arrives through the applied and accepted connections made
    // in connectCommands.
    viewSetup_->fill(list_->columnLayout());
    moveOnScreen(*viewSetup_, pos() + QPoint(200, 40));
    viewSetup_->open();
}

void MainWindow::openGenrePresets() {
    moveOnScreen(*genrePresets_, pos() + QPoint(320, 50));
    // Unlike the view setup, this and the following windows run modally with exec.
    genrePresets_->exec();
}

void MainWindow::openProxySetup() {
    moveOnScreen(*proxySetup_, pos() + QPoint(320, 40));
    proxySetup_->exec();
}

void MainWindow::openWishList() {
    wishList_->move(pos() + QPoint(100, 60));
    wishList_->exec();
}

void MainWindow::openExcelExport() {
    // listLeft is the list panel's x inside the window, so the export window lines up 25 pixels
    // left of the list.
    const int listLeft = list_->parentWidget()->mapTo(this, QPoint()).x();
    excelExport_->move(pos() + QPoint(listLeft - 25, 35));
    excelExport_->exec();
}

void MainWindow::openPrintOptions() {
    // With expert printing checked, the layout window opens instead of the options dialog. Either
    // one is placed 20 pixels right of and below the print link.
    QDialog& shown =
        menu_->expertPrinting().isChecked() ? static_cast<QDialog&>(*printLayout_) : *printOptions_;
    const QPoint link = taskColumn_->printLink().mapTo(this, QPoint());
    shown.move(pos() + link + QPoint(20, 20));
    shown.exec();
}

std::vector<int> MainWindow::printedMedia() const {
    const CollectionModel& model = list_->collectionModel();
    std::vector<int> nummers;
    // printedRows picks the rows from the row count and the selection, and the numbers keep the
    // order it returns.
    for (const int row : printedRows(model.rowCount(), list_->selectedRowNumbers())) {
        nummers.push_back(model.nummerAt(row));
    }
    return nummers;
}

void MainWindow::printList(const ListPrintOptions& options) {
    errors_.guard([&] {
        // A fresh CollectionListPrint is built for each print, with the current printed media.
        CollectionListPrint(database_, *printer_, prompts_, *progress_)
            .print(printedMedia(), options);
    });
}

bool MainWindow::previewList(const ListPrintOptions& options) {
    bool printed = false;
    errors_.guard([&] {
        printed = CollectionListPrint(database_, *printer_, prompts_, *progress_)
                      .preview(printedMedia(), options);
    });
    // Returns false both when the preview does not print and when it fails inside the guard.
    return printed;
}

bool MainWindow::exportHtml() {
    std::vector<int> shown;
    // Takes every row the model holds at the moment, in list order.
    for (const CollectionRow& row : list_->collectionModel().rows()) {
        shown.push_back(row.nummer);
    }
    bool written = false;
    errors_.guard([&] { written = exportHtmlPage(database_, shown, prompts_, *progress_); });
    return written;
}

void MainWindow::manageFavourites() {
    favouritesDialog_->move(geometry().center() - favouritesDialog_->rect().center());
    favouritesDialog_->exec();
    // Rebuilt after the modal dialog closes, because the favourites may have changed.
    favourites_->rebuild();
}

void MainWindow::showAboutBox() {
    // The about box is centred on the list, not on the window.
    const QPoint listCentre = list_->mapToGlobal(list_->rect().center());
    aboutBox_->move(listCentre - aboutBox_->rect().center());
    aboutBox_->exec();
}

QString MainWindow::selectedTitle() const {
    const int row = list_->firstSelectedRow();
    const CollectionModel& model = list_->collectionModel();
    const std::optional<int> column = model.layout().columnOf(MediumField::Title);
    // Empty when no row is selected or when the title is not a shown column.
    if (row < 0 || !column) {
        return {};
    }
    // value gives an empty text if the row has fewer cells than the column index.
    return model.rows().at(static_cast<size_t>(row)).cells.value(*column);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // shown_ keeps the first fill to the first show; later shows, such as after a minimise, do
    // nothing.
    if (!shown_) {
        shown_ = true;
        fillOnFirstShow();
    }
}

void MainWindow::fillOnFirstShow() {
    buildFullList();
    detailsColumn_->infoPanel().collapseLending();
    list_->setFocus();
    // Once the window is on the screen, so that the box stands over it.
    QMetaObject::invokeMethod(this, &MainWindow::tellWhetherReadOnly, Qt::QueuedConnection);
}

void MainWindow::tellWhetherReadOnly() {
    // The state text is also cleared when the database is writable, which matters after a switch
    // from a read-only collection.
    const bool readOnly = database_.isReadOnly();
    statusBar_->setStateText(readOnly ? readOnlyStatusText() : QString());
    if (readOnly) {
        prompts_.message(MessageKind::Information, readOnlyNoticeText(database_.path()));
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    fitToWindowSize();
}

void MainWindow::fitToWindowSize() {
    // All panel sizes are derived from the current window size on every resize.
    const WindowMetrics metrics = metricsForWindow(width(), height());
    statusBar_->setMiddlePanelWidth(metrics.middlePanelWidth);
    taskColumn_->setFavouritesHeights(metrics.favouritesBoxHeight, metrics.favouritesScrollHeight);
    detailsColumn_->setHeights(metrics.detailsBoxHeight, metrics.descriptionHeight);
}

// The five menu commands run only while enabled; the search toggle and the disc search run
// directly, whatever state the menu is in.
void MainWindow::runShortcut(MainShortcut shortcut) {
    QAction* command = nullptr;
    switch (shortcut) {
        case MainShortcut::NewMedium:
            command = &menu_->newMedium();
            break;
        case MainShortcut::EditMedium:
            command = &menu_->editMedium();
            break;
        case MainShortcut::RemoveMedia:
            command = &menu_->removeMedia();
            break;
        case MainShortcut::DetailView:
            command = &menu_->detailView();
            break;
        case MainShortcut::PrintList:
            command = &menu_->printList();
            break;
        case MainShortcut::ToggleSearch:
            toggleSearchFocus();
            return;
        case MainShortcut::LookForDiscs:
            discInsertion_->lookForDiscs();
            return;
    }
    // command is set for each case that reaches this point, since the two other cases return
    // early.
    if (command->isEnabled()) {
        command->trigger();
    }
}

void MainWindow::toggleSearchFocus() {
    if (list_->hasFocus()) {
        taskColumn_->searchBox().setFocus(Qt::ShortcutFocusReason);
    } else {
        list_->setFocus(Qt::ShortcutFocusReason);
    }
}

// Only after a successful upgrade are the loans reloaded and the list rebuilt.
void MainWindow::upgradeDatabase() {
    if (errors_.guard([this] {
            database_.requireWritable();
            databaseCommands_->upgradeDatabase();
        })) {
        // The upgrade may have turned codes into texts and moved loans into the collection.
        errors_.guard([this] { loadLentList(lentList_, database_); });
        buildFullList();
    }
}

void MainWindow::switchCollection() {
    bool switched = false;
    errors_.guard([&] { switched = switchDatabase(database_, tables_, settings_, prompts_); });
    if (!switched) {
        return;
    }
    // The busy cursor stays for the rest of the switch.
    const BusyCursor busy;
    // The loans are loaded before buildFullList, because the list reads them.
    errors_.guard([this] { loadLentList(lentList_, database_); });
    // The visible numbers belong to the old collection, so they are dropped before the rebuild.
    visibleNumbers_.clear();
    detailsColumn_->infoPanel().showEmptyPanel();
    buildFullList();
    addDialog_->collectionReplaced();
    tellWhetherReadOnly();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // closed_ keeps the state from being saved twice if close is asked for again.
    if (!closed_) {
        closed_ = true;
        saveClosingState();
    }
    // The close is always accepted; nothing here asks to save first.
    event->accept();
}

void MainWindow::saveClosingState() {
    // The selection handler is detached first, so selection changes during the close do not reach
    // the panel.
    list_->setSelectionHandlerAttached(false);
    errors_.guard([this] { writePlacement(tables_.prg, isMaximized(), QRect(pos(), size())); });
    // The options are saved from the actions' checked state, not from the online services.
    const ClosingSettings closing{list_->columnLayout().columns, menu_->diskomat().isChecked(),
                                  menu_->extendedCastInfos().isChecked(), listOrder_};
    writeClosingSettings(settings_, closing);
}
