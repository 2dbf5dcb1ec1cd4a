/*
 * Compacts the open collection with progress and reports the result; the size read before
 * compacting is both the progress total and the baseline compared with the size read again
 * afterwards.
 */
#include "compaction.h"

#include "database.h"
#include "progress.h"
#include "prompts.h"

#include <QFileInfo>
#include <exception>

using namespace Qt::StringLiterals;

QString compactionReport(qint64 sizeBefore, qint64 sizeAfter) {
    if (sizeAfter >= sizeBefore) {
        return u"Die Datenbank wurde bereinigt. Allerdings konnte dadurch kein zusätzlicher "
               u"Speicherplatz gewonnen werden."_s;
    }
    const qint64 gain = sizeBefore - sizeAfter;
    // Integer division decides the unit: a gain of 2047 bytes is reported as 1 KByte, while 1023
    // bytes gives 0 and is reported in bytes.
    if (gain / 1024 >= 1) {
        return u"Die Datenbank wurde bereinigt. %1 KByte Speicherplatz konnten dadurch gewonnen "
               u"werden."_s.arg(gain / 1024);
    }
    return u"Die Datenbank wurde bereinigt. %1 Bytes Speicherplatz konnten dadurch gewonnen "
           u"werden."_s.arg(gain);
}

void compactDatabase(Database& database, Prompts& prompts, Progress& progress) {
    const QString path = database.path();
    const qint64 sizeBefore = QFileInfo(path).size();
    bool failed = false;
    {
        ProgressRun run(progress, u"Die Datenbank wird bereinigt ..."_s, sizeBefore);
        try {
            database.compact([&run](qint64 written, qint64) { run.advance(written); });
        } catch (const std::exception&) {
            failed = true;
        }
    }
    // The progress run's scope has closed by now, so its display ends before either message
    // appears.
    if (failed) {
        prompts.message(MessageKind::Error,
                        u"Beim Bereinigen der Datenbank ist ein Fehler aufgetreten."_s);
        return;
    }
    prompts.message(MessageKind::Information, compactionReport(sizeBefore, QFileInfo(path).size()));
}
