#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// Prints the console report and keeps each benchmark's mean time, so that a benchmark program
// can state one measurement as a ratio of another measured in the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            seconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    // Time of `measured` divided by time of `baseline`, by benchmark function name.
    double ratio(const std::string& measured, const std::string& baseline) const {
        return seconds_.at(measured) / seconds_.at(baseline);
    }

private:
    std::map<std::string, double> seconds_;
};
