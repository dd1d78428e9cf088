// Cost of a frame with many running tweens, and of starting one that replaces
// another (a following paddle makes one per frame).
#include "platform/tween/Tween.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace tw = platform::tween;

// Items are counted as frames times running tweens, so the reported rates for 100 and 1000 tweens
// compare directly. The duration of 1e6 is there to keep the tweens running through the
// measurement; finished ones would make later frames cheaper.
static void BM_FrameWithRunningTweens(benchmark::State& state) {
    platform::Context context(std::make_unique<platform::Scheduler>());
    std::vector<std::shared_ptr<platform::Sprite>> sprites;
    for (int i = 0; i < state.range(0); ++i) {
        sprites.push_back(std::make_shared<platform::Sprite>());
        tw::to(sprites.back(), 1e6, tw::Vars{{"x", 100}, {"alpha", 0}});
    }
    const platform::Millis interval = context.scheduler().frameInterval();
    for (auto _ : state) context.scheduler().advance(interval);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(100)->Arg(1000);

static void BM_ReplacingTweenEachFrame(benchmark::State& state) {
    platform::Context context(std::make_unique<platform::Scheduler>());
    auto paddle = std::make_shared<platform::Sprite>();
    const platform::Millis interval = context.scheduler().frameInterval();
    double y = 0;
    for (auto _ : state) {
        // The target grows by one per pass (1, 2, 3 and so on), so the new tween differs from the
        // one it replaces, which has had a single frame of its 0.3 to run.
        tw::to(paddle, 0.3, tw::Vars{{"y", y += 1}}.ease(tw::ease::linear));
        context.scheduler().advance(interval);
    }
}
BENCHMARK(BM_ReplacingTweenEachFrame);
