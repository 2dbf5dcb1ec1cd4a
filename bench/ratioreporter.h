#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// Prints the console report and keeps each benchmark's mean time per iteration, so that a
// benchmark program can state one measurement as a ratio of another measured in the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Repetition summaries share the name of their runs; only the runs themselves count.
            if (run.run_type != Run::RT_Iteration || run.error_occurred) {
                continue;
            }
            Total& total = totals_[nameOf(run)];
            total.seconds += run.GetAdjustedRealTime();
            ++total.runs;
        }
    }

    // Mean time of `measured` divided by that of `baseline`, by benchmark function name with
    // its arguments ("BM_Delete/3000"); 0 when either was not run.
    double ratio(const std::string& measured, const std::string& baseline) const {
        const auto m = totals_.find(measured);
        const auto b = totals_.find(baseline);
        if (m == totals_.end() || b == totals_.end()) {
            return 0.0;
        }
        return m->second.mean() / b->second.mean();
    }

private:
    static std::string nameOf(const Run& run) {
        const std::string& args = run.run_name.args;
        return args.empty() ? run.run_name.function_name : run.run_name.function_name + '/' + args;
    }

    struct Total {
        double seconds = 0.0;
        int runs = 0;
        double mean() const { return seconds / runs; }
    };
    std::map<std::string, Total> totals_;
};
