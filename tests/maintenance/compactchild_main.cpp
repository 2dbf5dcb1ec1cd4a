// Compacts a collection with the program's own command and prints the message it shows, for
// the test that kills a compaction on its way.
#include "collectionfile.h"
#include "compaction.h"
#include "database.h"
#include "progress.h"
#include "unattendedprompts.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

class PrintingPrompts : public UnattendedPrompts {
public:
    Answer message(MessageKind, const QString& text, Buttons) override {
        std::printf("%s\n", text.toUtf8().constData());
        std::fflush(stdout);
        return Answer::Ok;
    }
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
