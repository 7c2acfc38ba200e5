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

// One subject measured against its baseline, and the most times slower it may be.
struct Ratio {
    const char* subject;
    const char* baseline;
    double aim;
};

inline int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Ratio& r : ratios) {
        const double base = reporter.time(r.baseline);
        if (base > 0 && reporter.time(r.subject) > 0)
            std::printf("ratio %s / %s = %.2f (aim: at most %.1f)\n", r.subject, r.baseline,
                        reporter.time(r.subject) / base, r.aim);
    }
    benchmark::Shutdown();
    return 0;
}

inline int runWithRatio(int argc, char** argv, std::vector<const char*> subjects,
                        const char* baseline, double aim) {
    std::vector<Ratio> ratios;
    for (const char* subject : subjects)
        ratios.push_back({subject, baseline, aim});
    return runWithRatios(argc, argv, ratios);
}
