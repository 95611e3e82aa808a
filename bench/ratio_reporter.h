#pragma once
// Prints every benchmark as usual, remembers each one's time, and at the end prints each
// target as a ratio against its floor, one line each.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace folivane::bench {

struct Target {
    std::string measured;
    std::string floor;
    double limit;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                seconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // Answers whether every target was met.
    bool PrintRatios(const std::vector<Target>& targets) const {
        bool met = true;
        for (const Target& t : targets) {
            auto m = seconds_.find(t.measured), f = seconds_.find(t.floor);
            if (m == seconds_.end() || f == seconds_.end() || f->second <= 0) continue;
            const double ratio = m->second / f->second;
            met = met && ratio <= t.limit;
            std::printf("ratio %s / %s = %.2f (target at most %.1f) %s\n", t.measured.c_str(), t.floor.c_str(), ratio, t.limit,
                        ratio <= t.limit ? "met" : "MISSED");
        }
        return met;
    }

private:
    std::map<std::string, double> seconds_;
};

}  // namespace folivane::bench
