#include "mainwindow.h"

#include "collectionlist.h"
#include "collectionrows.h"
#include "collectiontables.h"
#include "databasecommands.h"
#include "detailscolumn.h"
#include "errorhandler.h"
#include "hoverlink.h"
#include "mainmenu.h"
#include "mainstatusbar.h"
#include "placement.h"
#include "records.h"
#include "settings.h"
#include "startupsettings.h"
#include "taskbox.h"
#include "taskcolumn.h"
#include "windowmetrics.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// A task link does what its menu command does and is offered while the command is.
void followAction(QAbstractButton& link, QAction& action) {
    link.setEnabled(action.isEnabled());
    QObject::connect(&link, &QAbstractButton::clicked, &action, &QAction::trigger);
    QObject::connect(&action, &QAction::changed, &link,
                     [&link, &action] { link.setEnabled(action.isEnabled()); });
}

QFrame* thinPanel(const QString& objectName, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(objectName);
    panel->setFixedHeight(6);
    return panel;
}

QSize desktopSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().size() : kDesignSize;
}

}  // namespace

MainWindow::MainWindow(Database& database, CollectionTables& tables, Settings& settings,
                       Prompts& prompts, const ErrorHandler& errors, QWidget* parent)
    : QMainWindow(parent),
      tables_(tables),
      settings_(settings),
      errors_(errors),
      databaseCommands_(std::make_unique<DatabaseCommands>(database, tables, prompts)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zelluvo"));
    setMinimumHeight(kMinimumWindowHeight);

    auto* centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("zelluvoCentre"));
    auto* columns = new QHBoxLayout(centre);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    taskColumn_ = new TaskColumn(centre);
    detailsColumn_ = new DetailsColumn(centre);
    columns->addWidget(taskColumn_);
    columns->addWidget(createCentre(), 1);
    columns->addWidget(detailsColumn_);
    setCentralWidget(centre);
    centre->setStyleSheet(QStringLiteral(
        "#zelluvoCentre, #XPPanel1, #Panel2 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 #7ba2e7, stop:1 #6375d6); }"));

    statusBar_ = new MainStatusBar(this);
    setStatusBar(statusBar_);
    menu_ = std::make_unique<MainMenu>(*menuBar(), *this);
    connectCommands();
    setTabOrder(list_, &taskColumn_->searchBox());

    resize(kDesignSize);
    FormCreate();
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    // The list reads the lent list until it is gone, so it goes before the members.
    delete centralWidget();
}

QWidget* MainWindow::createCentre() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(0);
    list_ = new CollectionList(lentList_, panel);
    layout->addWidget(thinPanel(QStringLiteral("XPPanel2"), panel));
    layout->addWidget(list_, 1);
    layout->addWidget(thinPanel(QStringLiteral("Panel3"), panel));
    return panel;
}

void MainWindow::connectCommands() {
    followAction(taskColumn_->newMediumLink(), menu_->newMedium());
    followAction(taskColumn_->editMediumLink(), menu_->editMedium());
    followAction(taskColumn_->removeMediaLink(), menu_->removeMedia());
    followAction(taskColumn_->printLink(), menu_->printList());

    connect(&menu_->createEmptyDatabase(), &QAction::triggered, this, [this] {
        errors_.guard([this] { databaseCommands_->LeereDatenbankerstellen1Click(); });
    });
    connect(&menu_->upgradeDatabase(), &QAction::triggered, this, &MainWindow::upgradeDatabase);
    connect(&menu_->quit(), &QAction::triggered, this, &QWidget::close);

    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        menu_->listMenu().popup(list_->viewport()->mapToGlobal(position));
    });
}

void MainWindow::FormCreate() {
    const StartupSettings startup = readStartupSettings(settings_);
    list_->setColumnLayout(startup.layout);
    menu_->diskomat().setChecked(startup.diskomat);
    menu_->extendedCastInfos().setChecked(startup.extendedCastInfos);
    tables_.haupt.setSql({QStringLiteral("select *from haupt"), startup.orderingLine});
    coverFolder_ = startup.coverFolder;
    taskColumn_->setColumnCaptions(startup.layout.captions());
    restorePlacement();
    FormResize();
    errors_.guard([this] { loadLentList(lentList_, tables_.haupt); });
}

void MainWindow::restorePlacement() {
    errors_.guard([this] {
        ensurePlacementRow(tables_.prg, centredPlacement(desktopSize(), size()));
        const Placement placement = readPlacement(tables_.prg);
        move(placement.x, placement.y);
        resize(placement.width, placement.height);
        if (placement.fullscreen) {
            setWindowState(windowState() | Qt::WindowMaximized);
        }
    });
}

void MainWindow::buildFullList() {
    errors_.guard([this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const ColumnLayout layout = list_->columnLayout();
        try {
            std::vector<CollectionRow> rows =
                readCollectionRows(tables_.haupt, layout.captions(), visibleNumbers_);
            statusBar_->setCountText(totalMoviesText(static_cast<int>(rows.size())));
            list_->setRows(std::move(rows));
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
        taskColumn_->setColumnCaptions(layout.captions());
        list_->setFocus();
    });
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void MainWindow::FormShow() {
    buildFullList();
    detailsColumn_->lendingBox().setCollapsed(true);
    list_->setFocus();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void MainWindow::FormResize() {
    const WindowMetrics metrics = metricsForWindow(width(), height());
    statusBar_->setMiddlePanelWidth(metrics.statusPanel1Width);
    taskColumn_->setFavouritesHeights(metrics.favouritesBoxHeight, metrics.favouritesScrollHeight);
    detailsColumn_->setHeights(metrics.detailsBoxHeight, metrics.descriptionHeight);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const std::optional<MainShortcut> shortcut = mainShortcutFor(key.key(), key.modifiers());
    if (!shortcut) {
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Keeps shortcuts of the window's controls from taking the key, so that it arrives here
        // as a key press.
        event->accept();
        return true;
    }
    FormKeyDown(*shortcut);
    return true;
}

void MainWindow::FormKeyDown(MainShortcut shortcut) {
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
            // Reserved for looking for inserted discs, which the program cannot do yet.
            return;
    }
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

void MainWindow::upgradeDatabase() {
    if (errors_.guard([this] { databaseCommands_->Datenbankaktualisieren1Click(); })) {
        // The upgrade may have turned codes into texts and moved loans into the collection.
        errors_.guard([this] { loadLentList(lentList_, tables_.haupt); });
        buildFullList();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        closed_ = true;
        FormClose();
    }
    event->accept();
}

void MainWindow::FormClose() {
    errors_.guard([this] { writePlacement(tables_.prg, isMaximized(), QRect(pos(), size())); });
    const ClosingSettings closing{list_->columnLayout().columns, menu_->diskomat().isChecked(),
                                  menu_->extendedCastInfos().isChecked(), tables_.haupt.sqlText()};
    writeClosingSettings(settings_, closing);
}
