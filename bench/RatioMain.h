#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Runs the registered benchmarks and prints how many times slower each subject is than the
// baseline, all measured in the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    double time(const std::string& name) const {
        const auto it = m_times.find(name);
        return it == m_times.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> m_times;
};

inline int runWithRatio(int argc, char** argv, std::vector<const char*> subjects,
                        const char* baseline, double aim) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double base = reporter.time(baseline);
    for (const char* subject : subjects) {
        if (base > 0 && reporter.time(subject) > 0)
            std::printf("ratio %s / %s = %.2f (aim: at most %.1f)\n", subject, baseline,
                        reporter.time(subject) / base, aim);
    }
    benchmark::Shutdown();
    return 0;
}
