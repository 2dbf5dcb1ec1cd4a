// Writes media into a collection, printing each key once its post has returned. After the given
// number of posts it kills itself in the middle of the next one: at a chosen file operation
// (write, sync, truncation or deletion) of the post, a write only half done. The operation is
// the step argument counted round the operations the previous post took, so that each step
// falls somewhere inside a post.
#include "database.h"
#include "table.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// File operations of the post under way, and the one that ends the process (0: none yet).
int operations = 0;
int killAt = 0;

// Counts a file operation; at the chosen one, lets `partially` do what it can and dies.
template <typename Partially>
void countOperation(Partially partially) {
    if (++operations == killAt) {
        partially();
        std::raise(SIGKILL);
    }
}

// The engine's own file methods with the writing ones counted. SQLite calls a file's methods
// through the table its file names, so a copy of the table with some entries replaced sees
// every write of that file while the engine's methods do the work.
struct CountingMethods {
    sqlite3_io_methods methods;
    const sqlite3_io_methods* original;
};
std::vector<std::unique_ptr<CountingMethods>> countingTables;
sqlite3_vfs* engineVfs = nullptr;
sqlite3_vfs countingVfs;

const sqlite3_io_methods& originalOf(sqlite3_file* file) {
    return *reinterpret_cast<const CountingMethods*>(file->pMethods)->original;
}

int countedWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    countOperation([&] { originalOf(file).xWrite(file, data, amount / 2, offset); });
    return originalOf(file).xWrite(file, data, amount, offset);
}

int countedTruncate(sqlite3_file* file, sqlite3_int64 size) {
    countOperation([] {});
    return originalOf(file).xTruncate(file, size);
}

int countedSync(sqlite3_file* file, int flags) {
    countOperation([] {});
    return originalOf(file).xSync(file, flags);
}

const sqlite3_io_methods* countingTableFor(const sqlite3_io_methods* original) {
    for (const auto& table : countingTables) {
        if (table->original == original) {
            return &table->methods;
        }
    }
    auto table = std::make_unique<CountingMethods>(CountingMethods{*original, original});
    table->methods.xWrite = countedWrite;
    table->methods.xTruncate = countedTruncate;
    table->methods.xSync = countedSync;
    countingTables.push_back(std::move(table));
    return &countingTables.back()->methods;
}

int countingOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                 int* outFlags) {
    const int rc = engineVfs->xOpen(engineVfs, name, file, flags, outFlags);
    if (file->pMethods != nullptr) {
        file->pMethods = countingTableFor(file->pMethods);
    }
    return rc;
}

// Deleting the journal is the moment a post commits.
int countingDelete(sqlite3_vfs*, const char* name, int syncDirectory) {
    countOperation([] {});
    return engineVfs->xDelete(engineVfs, name, syncDirectory);
}

void installCountingVfs() {
    engineVfs = sqlite3_vfs_find(nullptr);
    countingVfs = *engineVfs;
    countingVfs.zName = "zelluvo-crashwriter";
    countingVfs.xOpen = countingOpen;
    countingVfs.xDelete = countingDelete;
    sqlite3_vfs_register(&countingVfs, 1);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "Aufruf: crashwriter <datei> <erster schlüssel> <posts> <schritt>\n");
        return 2;
    }
    const int postsBeforeKill = std::atoi(argv[3]);
    const int step = std::atoi(argv[4]);
    installCountingVfs();
    Database database;
    database.open(QString::fromLocal8Bit(argv[1]));
    Table haupt(database, {QStringLiteral("select *from haupt")});
    haupt.open();
    const QByteArray picture(15000, 'j');
    for (int key = std::atoi(argv[2]), posted = 0;; ++key, ++posted) {
        if (posted == postsBeforeKill) {
            killAt = 1 + step % std::max(1, operations);
        }
        operations = 0;
        haupt.append();
        haupt.field(QStringLiteral("nummer")).setInteger(key);
        haupt.field(QStringLiteral("titel")).setString(QStringLiteral("Film %1 'ä%\"").arg(key));
        haupt.field(QStringLiteral("darsteller")).setString(QString(3000, u'd'));
        haupt.field(QStringLiteral("cover_thumb")).setBlob(picture);
        haupt.post();
        std::printf("%d\n", key);
        std::fflush(stdout);
        // A post of fewer operations than the one before ends at the chosen step of the next.
        if (killAt > operations) {
            killAt -= operations;
        }
    }
}
