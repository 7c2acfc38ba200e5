#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Runs the registered benchmarks and prints how many times slower each subject is than the
// baseline, all measured in the same run. With --benchmark_repetitions=N and
// --benchmark_enable_random_interleaving=true the repetitions of the subjects and the baseline
// alternate, so that a machine others are loading slows both alike: the ratio of each
// repetition to the baseline's of the same number is then printed as smallest / median / largest.
// Both the wall-clock ratio and the processor-time one are printed: on a loaded machine the
// second is the steadier. A benchmark that sets its own time (UseManualTime) sets the processor
// time of the process it measures, a child's or its own: only that ratio is printed for it, the
// runner's own processor time saying nothing of a child's work.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                m_times[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
                m_cpuTimes[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
                m_manual[run.run_name.function_name] = run.run_name.time_type == "manual_time";
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    const std::vector<double>& times(const std::string& name) { return m_times[name]; }
    const std::vector<double>& cpuTimes(const std::string& name) { return m_cpuTimes[name]; }
    bool manual(const std::string& name) { return m_manual[name]; }

private:
    std::map<std::string, std::vector<double>> m_times;
    std::map<std::string, std::vector<double>> m_cpuTimes;
    std::map<std::string, bool> m_manual;
};

inline double medianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The ratios of `times` to `base`, pair by pair, as one line.
inline void printRatios(const char* subject, const char* baseline, const char* clock,
                        const std::vector<double>& times, const std::vector<double>& base,
                        double aim) {
    const std::size_t pairs = std::min(times.size(), base.size());
    if (pairs == 0)
        return;
    std::vector<double> ratios;
    for (std::size_t i = 0; i < pairs; ++i)
        ratios.push_back(times[i] / base[i]);
    if (pairs == 1)
        std::printf("ratio %s / %s, %s = %.2f (aim: at most %.2f)\n", subject, baseline, clock,
                    ratios[0], aim);
    else
        std::printf("ratio %s / %s, %s, over %zu repetitions: min %.2f / median %.2f / max %.2f "
                    "(aim: at most %.2f)\n",
                    subject, baseline, clock, pairs,
                    *std::min_element(ratios.begin(), ratios.end()), medianOf(ratios),
                    *std::max_element(ratios.begin(), ratios.end()), aim);
}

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
        if (reporter.manual(r.subject) && reporter.manual(r.baseline)) {
            printRatios(r.subject, r.baseline, "processor time of the process",
                        reporter.times(r.subject), reporter.times(r.baseline), r.aim);
            continue;
        }
        printRatios(r.subject, r.baseline, "wall", reporter.times(r.subject),
                    reporter.times(r.baseline), r.aim);
        printRatios(r.subject, r.baseline, "CPU", reporter.cpuTimes(r.subject),
                    reporter.cpuTimes(r.baseline), r.aim);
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
