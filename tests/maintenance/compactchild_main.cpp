// Compacts a collection with the program's own command and prints the message it shows, for
// the test that kills a compaction on its way.
#include "collectionfile.h"
#include "compaction.h"
#include "database.h"
#include "progress.h"
#include "prompts.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

class PrintingPrompts : public Prompts {
public:
    Answer message(MessageKind, const QString& text, Buttons) override {
        std::printf("%s\n", text.toUtf8().constData());
        std::fflush(stdout);
        return Answer::Ok;
    }
    std::optional<QString> openFile(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override {
        return std::nullopt;
    }
    bool setupPrinter(QPrinter&) override { return false; }
    bool previewPrint(QPrinter&, const std::function<void(QPrinter&)>&) override { return false; }
};

class SilentProgress : public Progress {
public:
    void begin(const QString&, qint64, Cancelling) override {}
    void advance(qint64) override {}
    bool cancelled() const override { return false; }
    void end() override {}
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: compactchild <datei>\n");
        return 2;
    }
    Database database;
    openCollection(database, QString::fromLocal8Bit(argv[1]));
    PrintingPrompts prompts;
    SilentProgress progress;
    compactDatabase(database, prompts, progress);
    return 0;
}
