/*
 * Runs a change over many media in groups of kMediaPerStep inside one transaction, advancing the
 * progress after each group.
 */
#include "mediabatch.h"

#include "database.h"
#include "progress.h"

#include <algorithm>

bool changeMediaAtOnce(Database& database, Progress& progress, const QString& text,
                       std::span<const int> nummers,
                       const std::function<void(std::span<const int> group)>& change) {
    const auto total = static_cast<qint64>(nummers.size());
    ProgressRun run(progress, text, total, Cancelling::Offered);
    // One commit, and one sync of the file, for the whole change.
    Database::Transaction transaction(database);
    for (size_t done = 0; done < nummers.size();) {
        // Example: 250 media give groups of 100, 100 and 50, with the progress at 100, 200 and
        // 250.
        const size_t count = std::min(nummers.size() - done, static_cast<size_t>(kMediaPerStep));
        change(nummers.subspan(done, count));
        done += count;
        run.advance(static_cast<qint64>(done));
        // Checked after each group, so a cancel takes effect at the next group boundary; returning
        // here skips the commit.
        if (run.cancelled()) {
            return false;
        }
    }
    transaction.commit();
    return true;
}
