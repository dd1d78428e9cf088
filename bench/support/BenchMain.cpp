// The one main of every benchmark binary: an offscreen application (widgets
// included), the binary's preparations, then Google Benchmark with its own
// command line.
#include "BenchMain.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace bench {

namespace {
std::vector<BeforeRun::Prepare>& preparations() {
    static std::vector<BeforeRun::Prepare> all;
    return all;
}
}  // namespace

BeforeRun::BeforeRun(Prepare prepare) {
    preparations().push_back(std::move(prepare));
}

}  // namespace bench

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    std::vector<std::shared_ptr<void>> prepared;
    for (const auto& prepare : bench::preparations()) {
        auto held = prepare();
        if (!held) return 1;
        prepared.push_back(std::move(held));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
