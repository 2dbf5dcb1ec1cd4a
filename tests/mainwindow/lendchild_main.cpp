// Starts the program on a collection, selects every medium in the list and lends them all
// through the lending dialog's command, for the test that kills the lending on its way.
#include "clock.h"
#include "collectionlist.h"
#include "fakemounttable.h"
#include "lendingcommands.h"
#include "lendingdialog.h"
#include "mainwindow.h"
#include "program.h"
#include "recordingurlopener.h"
#include "testfiles.h"
#include "unattendedprompts.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Any box means the run went wrong: it is printed, and the run ends.
class PrintingPrompts : public UnattendedPrompts {
public:
    Answer message(MessageKind, const QString& text, Buttons) override {
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
        std::exit(3);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: lendchild <sammlung> <einstellungen>\n");
        return 2;
    }
    const std::unique_ptr<Settings> settings = settingsInFile(QString::fromLocal8Bit(argv[2]));
    PrintingPrompts prompts;
    FakeMountTable mounts;
    RecordingUrlOpener browser;
    QTemporaryDir programFolder;
    SystemClock clock;
    Program program(*settings, prompts, mounts, browser, clock);
    if (!program.start({QStringLiteral("opendb=") + QString::fromLocal8Bit(argv[1])},
                       programFolder.path())) {
        return 1;
    }
    MainWindow& window = *program.mainWindow();
    // The first showing builds the list.
    window.show();
    QCoreApplication::processEvents();
    if (window.collectionList().model()->rowCount() == 0) {
        std::fprintf(stderr, "Die Liste ist leer.\n");
        return 4;
    }
    window.collectionList().selectAll();
    LendingDialog& dialog = window.lending().lendingDialog();
    dialog.prepare(QStringLiteral("Alle"));
    dialog.borrowerField().setText(QStringLiteral("Bernd"));
    window.lending().lendSelected();
    return 0;
}
