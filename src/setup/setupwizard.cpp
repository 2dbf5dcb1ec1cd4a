/*
 * Builds the fixed-size setup window, with the picture strip on the left and a page of product
 * details, a folder choice, shortcut boxes and the "Starten" link. A status bar sits below.
 * readArchive must run first, since it fills installedVersion_, archive_ and the detail labels
 * that confirmUpdate and install rely on. The browse button and the link both run through
 * errors_.guard. chooseFolder enables the link only for an existing folder, and install turns the
 * widgets' state into an InstallRequest. A damaged archive, whether found on reading or while
 * installing, ends in the same error message and closes the window.
 */
#include "setupwizard.h"

#include "busycursor.h"
#include "folderchooser.h"
#include "hoverlink.h"
#include "installation.h"
#include "prompts.h"
#include "settings.h"
#include "setuppicture.h"
#include "versionnumber.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace {

// Applied to the whole window through setFixedSize, so it can be neither enlarged nor shrunk.
constexpr int kClientWidth = 503;
constexpr int kClientHeight = 331;
constexpr int kStatusPanelWidth = 380;

// Shown through endWithDamagedArchive whether readArchive or install finds the damage.
const QString kDamagedText = QStringLiteral("Der Installer ist beschädigt, Setup wird beendet.");

// Starts from the label's own font so only boldness changes; callers may enlarge it further, as
// the welcome line does.
QLabel* boldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// The panel is parented to the bar but not added to it; the caller adds it with its own stretch.
QLabel* statusPanel(const QString& objectName, const QString& caption, QStatusBar* bar) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(objectName);
    // Screen readers name a label by the text it shows; what the panel is for describes it.
    panel->setAccessibleDescription(caption);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setContentsMargins(4, 0, 4, 0);
    return panel;
}

}  // namespace

SetupWizard::SetupWizard(Prompts& prompts, Settings& settings, QString setupFile,
                         ShortcutFolders shortcutFolders, QWidget* parent)
    : QMainWindow(parent),
      prompts_(prompts),
      settings_(settings),
      errors_(prompts),
      setupFile_(std::move(setupFile)),
      shortcutFolders_(std::move(shortcutFolders)) {
    setObjectName(QStringLiteral("setupWizard"));
    setWindowTitle(QStringLiteral("Tessaloft Setup Wizard"));

    auto* client = new QWidget(this);
    auto* columns = new QHBoxLayout(client);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    auto* picture = new SetupPicture(client);
    picture->setObjectName(QStringLiteral("setupPicture"));
    columns->addWidget(picture);
    auto* page = new QVBoxLayout;
    page->setContentsMargins(12, 8, 10, 6);
    page->setSpacing(4);
    columns->addLayout(page, 1);

    // The welcome line is bold and 1.4 times the label's point size.
    QLabel* welcome = boldLabel(QStringLiteral("Willkommen!"), client);
    QFont large = welcome->font();
    large.setPointSizeF(large.pointSizeF() * 1.4);
    welcome->setFont(large);
    page->addWidget(welcome);
    page->addWidget(new QLabel(QStringLiteral("Der Tessaloft Installations-Assistent wird\n"
                                              "Sie    bei     der    Einrichtung    Ihrer    "
                                              "Software\n"
                                              "unterstützen."),
                               client));

    auto* details = new QGroupBox(QStringLiteral("Programmdetails"), client);
    auto* detailGrid = new QGridLayout(details);
    detailGrid->setContentsMargins(8, 4, 8, 4);
    detailGrid->setVerticalSpacing(2);
    // product_ and size_ stay empty until readArchive fills them from the archive header.
    product_ = boldLabel(QString(), details);
    product_->setObjectName(QStringLiteral("product"));
    // The product text may take up to 50 characters; a second line keeps it whole.
    product_->setWordWrap(true);
    size_ = boldLabel(QString(), details);
    size_->setObjectName(QStringLiteral("size"));
    auto* productCaption = new QLabel(QStringLiteral("Programm:"), details);
    auto* sizeCaption = new QLabel(QStringLiteral("Größe der Installation:"), details);
    productCaption->setBuddy(product_);
    sizeCaption->setBuddy(size_);
    detailGrid->addWidget(productCaption, 0, 0, Qt::AlignTop);
    detailGrid->addWidget(product_, 0, 1);
    detailGrid->addWidget(sizeCaption, 1, 0);
    detailGrid->addWidget(size_, 1, 1);
    detailGrid->setColumnStretch(1, 1);
    page->addWidget(details);

    auto* installation = new QGroupBox(QStringLiteral("Installation"), client);
    auto* installLayout = new QVBoxLayout(installation);
    installLayout->setContentsMargins(8, 4, 8, 4);
    installLayout->setSpacing(4);
    auto* folderRow = new QHBoxLayout;
    folderRow->setSpacing(4);
    auto* folderCaption = new QLabel(QStringLiteral("Zielordner:"), installation);
    folder_ = new QLineEdit(installation);
    folder_->setObjectName(QStringLiteral("folderEdit"));
    // Read-only, so the folder can only come from chooseFolder, which also decides whether start_
    // is enabled.
    folder_->setReadOnly(true);
    folderCaption->setBuddy(folder_);
    browse_ = new QToolButton(installation);
    browse_->setObjectName(QStringLiteral("browseFolderButton"));
    browse_->setText(QStringLiteral("..."));
    browse_->setAccessibleName(QStringLiteral("Ordner suchen"));
    browse_->setToolTip(QStringLiteral("Ordner suchen"));
    browse_->setFocusPolicy(Qt::StrongFocus);
    folderRow->addWidget(folderCaption);
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(browse_);
    installLayout->addLayout(folderRow);

    auto* shortcuts = new QGroupBox(QStringLiteral("Verknüpfungen"), installation);
    // Without a name of its own a group inside a group is read out by the outer one's title.
    shortcuts->setAccessibleName(shortcuts->title());
    auto* shortcutRow = new QHBoxLayout(shortcuts);
    shortcutRow->setContentsMargins(8, 2, 8, 2);
    desktop_ = new QCheckBox(QStringLiteral("Desktop"), shortcuts);
    desktop_->setObjectName(QStringLiteral("desktopShortcut"));
    startMenu_ = new QCheckBox(QStringLiteral("Startmenü"), shortcuts);
    startMenu_->setObjectName(QStringLiteral("startMenuShortcut"));
    // Only the start menu shortcut is chosen by default.
    startMenu_->setChecked(true);
    quickLaunch_ = new QCheckBox(QStringLiteral("Quicklaunch"), shortcuts);
    quickLaunch_->setObjectName(QStringLiteral("quickLaunchShortcut"));
    shortcutRow->addWidget(desktop_);
    shortcutRow->addWidget(startMenu_);
    shortcutRow->addWidget(quickLaunch_);
    shortcutRow->addStretch(1);
    installLayout->addWidget(shortcuts);

    start_ = new HoverLink(QStringLiteral("Starten"), installation);
    start_->setObjectName(QStringLiteral("startLink"));
    QFont startFont = start_->font();
    startFont.setBold(true);
    start_->setFont(startFont);
    // Stays disabled until chooseFolder picks a folder that exists.
    start_->setEnabled(false);
    installLayout->addWidget(start_, 0, Qt::AlignRight);
    page->addWidget(installation);
    page->addStretch(1);
    setCentralWidget(client);

    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->setSizeGripEnabled(false);
    status_ = statusPanel(QStringLiteral("statusPanel"), QStringLiteral("Status"), bar);
    status_->setFixedWidth(kStatusPanelWidth);
    // "Eine Version des Programms (…) ist auf Ihrem System installiert." is wider than the panel
    // in most fonts; it takes a second line rather than losing its end.
    status_->setWordWrap(true);
    QLabel* notice = statusPanel(QStringLiteral("noticePanel"), QStringLiteral("Hinweis"), bar);
    notice->setText(QStringLiteral("© Tessaloft"));
    // Ignored width with stretch 1: the notice takes whatever room the fixed status panel leaves,
    // without widening the bar.
    notice->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(status_);
    bar->addWidget(notice, 1);

    // Keyboard order runs folder, browse, the three shortcut boxes, then the link.
    setTabOrder(folder_, browse_);
    setTabOrder(browse_, desktop_);
    setTabOrder(desktop_, startMenu_);
    setTabOrder(startMenu_, quickLaunch_);
    setTabOrder(quickLaunch_, start_);

    // Connected with this as context, so the lambdas are disconnected when the window is
    // destroyed.
    connect(browse_, &QToolButton::clicked, this,
            [this] { errors_.guard([this] { chooseFolder(); }); });
    connect(start_, &HoverLink::clicked, this, [this] { errors_.guard([this] { install(); }); });

    setFixedSize(kClientWidth, kClientHeight);
    // screen() may be null; when it is not, the fixed-size window is centred on the available
    // area.
    if (const QScreen* shown = screen()) {
        move(shown->availableGeometry().center() - rect().center());
    }
}

// The status text is set before the header is read, so it is already in place when the archive
// turns out to be damaged. "0.00" stands for no installation in confirmUpdate's comparison.
// Returns false after the window has been closed.
bool SetupWizard::readArchive() {
    // No settings, or those of a program that ran without ever being installed: no version.
    const QString recorded = settings_.value(QStringLiteral("Version")).trimmed();
    if (!recorded.isEmpty()) {
        installedVersion_ = recorded;
        status_->setText(
            QStringLiteral("Eine Version des Programms (%1) ist auf Ihrem System installiert.")
                .arg(installedVersion_));
    } else {
        installedVersion_ = QStringLiteral("0.00");
        status_->setText(
            QStringLiteral("Das Programm ist noch nicht auf Ihrem System installiert."));
    }
    const std::optional<ArchiveHeader> header = readArchiveHeader(setupFile_);
    if (!header) {
        endWithDamagedArchive();
        return false;
    }
    archive_ = *header;
    // Integer division truncates: 1,500,000 bytes show as 1464 KBytes.
    size_->setText(QStringLiteral("%1 KBytes").arg(archive_.totalSize / 1024));
    product_->setText(archive_.productText);
    return true;
}

bool SetupWizard::confirmUpdate() {
    // An archive version newer than the installed one goes ahead without asking.
    if (!isUpToDate(installedVersion_, archive_.versionText)) {
        return true;
    }
    const Answer answer =
        prompts_.message(MessageKind::Confirmation,
                         QStringLiteral("Die installierte Programmversion ist auf dem neuesten "
                                        "Stand, das Update ist nicht erforderlich. Wollen Sie "
                                        "das Update trotzdem durchführen?"),
                         Buttons::YesNo);
    // Any answer other than Yes closes the window, and false tells the caller to stop.
    if (answer != Answer::Yes) {
        close();
        return false;
    }
    return true;
}

void SetupWizard::chooseFolder() {
    const std::optional<QString> chosen =
        ::chooseFolder(prompts_, QStringLiteral("Ordner suchen"), QString());
    // Cancelling leaves the field and the link's state as they were.
    if (!chosen) {
        return;
    }
    QString folder = QDir::toNativeSeparators(*chosen);
    // A trailing separator is ensured because InstallRequest expects one; on Linux "/opt/app"
    // becomes "/opt/app/".
    if (!folder.endsWith(QDir::separator())) {
        folder += QDir::separator();
    }
    folder_->setText(folder);
    start_->setEnabled(QFileInfo(folder).isDir());
}

void SetupWizard::install() {
    // The folder goes back to "/" separators, and the three boxes are read in the order desktop,
    // start menu, quick launch.
    const InstallRequest request{
        setupFile_,
        archive_,
        QDir::fromNativeSeparators(folder_->text()),
        {desktop_->isChecked(), startMenu_->isChecked(), quickLaunch_->isChecked()},
        shortcutFolders_};
    InstallOutcome outcome = InstallOutcome::Installed;
    {
        // The busy cursor lasts only for the installation itself; the block ends before any
        // message box appears, and an exception still restores it on the way out.
        const BusyCursor busy;
        outcome = ::install(request, settings_);
    }
    if (outcome == InstallOutcome::DamagedArchive) {
        endWithDamagedArchive();
        return;
    }
    // Only a completed installation reaches this message; a thrown failure leaves the method
    // before it.
    prompts_.message(MessageKind::Information,
                     QStringLiteral("Die Installation wurde erfolgreich durchgeführt. Vielen Dank "
                                    "für Ihr Vertrauen in unser Produkt."),
                     Buttons::Ok);
    close();
}

// The error is shown first, then the window closes.
void SetupWizard::endWithDamagedArchive() {
    prompts_.message(MessageKind::Error, kDamagedText, Buttons::Ok);
    close();
}
