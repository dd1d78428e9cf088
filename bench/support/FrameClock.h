#pragma once

// Times a renderer's frames against a plain paint of the same tree, frame by
// frame in the same run, so that both meet the same noise of a shared machine
// and their ratio can be read from one run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace bench {

class FrameClock {
public:
    // Milliseconds that `fn` takes.
    template <class Fn>
    static double time(Fn&& fn) {
        const auto start = std::chrono::steady_clock::now();
        fn();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    }

    // One frame: the renderer's time is the benchmark's iteration time.
    void add(benchmark::State& state, double rendererMs, double naiveMs) {
        _renderer.push_back(rendererMs);
        _naive.push_back(naiveMs);
        state.SetIterationTime(rendererMs / 1000);
    }

    // A reference the renderer's frames are held against too (a plain copy).
    void addReference(double ms) { _reference.push_back(ms); }

    // `ratio`: the renderer's time over the plain paint's, in total.
    void reportTotals(benchmark::State& state) const {
        state.counters["naive_ms"] = mean(_naive);
        state.counters["ratio"] = sum(_renderer) / std::max(sum(_naive), 1e-9);
    }

    // Median and 95th percentile of both; `ratio` compares the 95th percentiles.
    void reportPercentiles(benchmark::State& state) const {
        state.counters["median_ms"] = percentile(_renderer, 0.5);
        state.counters["p95_ms"] = percentile(_renderer, 0.95);
        state.counters["naive_median_ms"] = percentile(_naive, 0.5);
        state.counters["naive_p95_ms"] = percentile(_naive, 0.95);
        state.counters["ratio"] =
            percentile(_renderer, 0.95) / std::max(percentile(_naive, 0.95), 1e-9);
        state.counters["frames"] = double(_renderer.size());
    }

    // `<name>_p95_ms` and `<name>_ratio`, the renderer's 95th percentile over
    // the reference's.
    void reportReference(benchmark::State& state, const std::string& name) const {
        state.counters[name + "_p95_ms"] = percentile(_reference, 0.95);
        state.counters[name + "_ratio"] =
            percentile(_renderer, 0.95) / std::max(percentile(_reference, 0.95), 1e-9);
    }

    static double percentile(std::vector<double> v, double p) {
        if (v.empty()) return 0;
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5))];
    }

private:
    static double sum(const std::vector<double>& v) {
        double s = 0;
        for (double x : v) s += x;
        return s;
    }
    static double mean(const std::vector<double>& v) { return v.empty() ? 0 : sum(v) / v.size(); }

    std::vector<double> _renderer, _naive, _reference;
};

}  // namespace bench
