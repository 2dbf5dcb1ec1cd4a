// Opening the collection list's statement on 100,000 media with thumbnails and reading every
// row's text columns, against a plain SQLite loop over the same columns in the same order.
//
//   store_open_bench                  both in one run, with the ratio
//   store_open_bench table|plain      one pass of either, for whole-process time and memory
#include "benchcollection.h"
#include "database.h"
#include "peakmemory.h"
#include "ratioreporter.h"
#include "table.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kMedia = 100000;

QString collectionPath() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("bench-collection-100k.mdb"));
}

// Each call opens its own connection, so an iteration times opening the store and the Table
// statement as well as reading; the character sum is returned so the reading cannot be optimized
// away.
qint64 readWithTable() {
    Database database;
    database.open(collectionPath());
    // The rows come out ordered by titel, the same order as the plain loop reads them.
    Table haupt(database,
                {QStringLiteral("select *from haupt "), QStringLiteral("order by titel")});
    haupt.open();
    const QStringList columns = hauptTextColumns();
    qint64 characters = 0;
    for (; !haupt.eof(); haupt.next()) {
        for (const QString& column : columns) {
            characters += haupt.field(column).asString().size();
        }
    }
    return characters;
}

qint64 readWithPlainSqlite() {
    sqlite3* connection = nullptr;
    // Opened read-only, since the loop only reads.
    sqlite3_open_v2(collectionPath().toUtf8().constData(), &connection, SQLITE_OPEN_READONLY,
                    nullptr);
    // Selects exactly the text columns, joined by commas, so both readers fetch the same columns
    // in the same order.
    const QByteArray sql = QStringLiteral("SELECT %1 FROM haupt ORDER BY titel")
                               .arg(hauptTextColumns().join(QStringLiteral(", ")))
                               .toUtf8();
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, sql.constData(), -1, &statement, nullptr);
    const int count = sqlite3_column_count(statement);
    qint64 characters = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int i = 0; i < count; ++i) {
            // Each value is decoded from its UTF-8 bytes into a QString, so the plain loop also
            // pays for the conversion to Qt text.
            characters +=
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)),
                                  sqlite3_column_bytes(statement, i))
                    .size();
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return characters;
}

void BM_PlainSqlite(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(readWithPlainSqlite());
    }
}

void BM_TableOpenAndRead(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(readWithTable());
    }
}

// Three iterations each; the ratio divides the mean times per iteration.
BENCHMARK(BM_PlainSqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TableOpenAndRead)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ensureBenchCollection(collectionPath(), kMedia);
    // With the single argument table or plain, one pass runs without the benchmark library, so the
    // peak memory printed belongs to that reader alone.
    if (argc == 2 && (std::strcmp(argv[1], "table") == 0 || std::strcmp(argv[1], "plain") == 0)) {
        const qint64 characters =
            std::strcmp(argv[1], "table") == 0 ? readWithTable() : readWithPlainSqlite();
        std::printf("%lld Zeichen gelesen, Spitzenspeicher %ld MB\n",
                    static_cast<long long>(characters), peakResidentKilobytes() / 1024);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("Verhältnis Table / SQLite: %.2f\n",
                reporter.ratio("BM_TableOpenAndRead", "BM_PlainSqlite"));
    return 0;
}
