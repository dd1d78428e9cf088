// Renders a 1280 x 800 stage of 300 objects (180 shapes, 80 text fields, 40
// bitmaps) as the window does, through the frame renderer, and paints the very
// same tree plainly each frame (every shape, picture and text rasterised again,
// nothing kept); each case reports its time per frame and `ratio`, the
// renderer's time over the plain paint's in the same run. Run it on one core:
//   taskset -c 2 build/bench/bench_render
//
// still:   nothing changes, the whole screen is repainted (an exposure)
// moving:  every object moves by 0.37 px a frame
// rotated: shapes turned, nothing changes, the whole screen is repainted
// spinner: a 60 x 60 loading ring turns over the still screen
#include "support/FrameClock.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/render/FrameRenderer.h"
#include "platform/display/render/Renderer.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"
#include "support/Pictures.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>

#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

std::shared_ptr<Stage> buildStage(bool rotated) {
    auto stage = std::make_shared<Stage>();
    stage->setColor(0x1E1E1E);
    for (int i = 0; i < 180; ++i) {
        auto s = std::make_shared<Sprite>();
        auto& g = s->graphics();
        g.beginFill(i % 2 ? 0xC1C241 : 0xF5984E, 0.9);
        if (i % 3 == 0)
            g.drawRoundRect(0, 0, 90, 60, 16);
        else if (i % 3 == 1)
            g.drawCircle(30, 30, 30);
        else
            g.drawRect(0, 0, 70, 40);
        s->setPosition((i * 71) % 1200, (i * 43) % 740);
        if (rotated) s->setRotation(i * 7);
        stage->addChild(s);
    }
    for (int i = 0; i < 40; ++i) {
        auto b = std::make_shared<Bitmap>(testsupport::gradientPicture(309, 200, i), true);
        b->setPosition((i * 131) % 1100, (i * 97) % 650);
        b->setScale(0.5);
        stage->addChild(b);
    }
    for (int i = 0; i < 80; ++i) {
        auto t = std::make_shared<TextField>();
        t->setDefaultTextFormat(TextFormat(QString(), 14 + i % 10, 0xFFFFFF, i % 4 == 0));
        t->setWordWrap(i % 2 == 0);
        t->setWidth(200);
        t->setAutoSize(TextFieldAutoSize::Left);
        t->setText(u"Item %1: salmon nigiri with a little wasabi"_s.arg(i));
        t->setPosition((i * 157) % 1080, (i * 61) % 760);
        stage->addChild(t);
    }
    return stage;
}

// A loading ring: three quarters of a circle in the accent colour.
std::shared_ptr<Sprite> spinner() {
    auto ring = std::make_shared<Sprite>();
    QPainterPath arc;
    arc.arcMoveTo(-27, -27, 54, 54, 0);
    arc.arcTo(-27, -27, 54, 54, 0, 270);
    ring->graphics().lineStyle(6, 0xC1C241);
    ring->graphics().drawPath(arc);
    ring->setPosition(640, 400);
    return ring;
}

enum class Case { Still, Moving, Rotated, Spinner };

void renderFrames(benchmark::State& state, Case which) {
    Context context(std::make_unique<Scheduler>(Scheduler::Clock::Virtual));
    auto stage = buildStage(which == Case::Rotated);
    std::shared_ptr<Sprite> ring;
    if (which == Case::Spinner) ring = stage->add(spinner());
    const QSize size(stage->stageWidth(), stage->stageHeight());
    FrameRenderer renderer;
    QImage plain(size, QImage::Format_ARGB32_Premultiplied);
    bench::FrameClock clock;
    // The copies are made over the first frames, as on a screen just shown.
    for (int i = 0; i < 3; ++i) renderer.render(*stage, size, QTransform());
    for (auto _ : state) {
        if (which == Case::Moving)
            for (const auto& child : stage->children()) child->setX(child->x() + 0.37);
        if (ring) ring->setRotation(ring->rotation() + 12);
        const double rendered = bench::FrameClock::time([&] {
            if (which == Case::Still || which == Case::Rotated) renderer.invalidateAll();
            benchmark::DoNotOptimize(renderer.render(*stage, size, QTransform()));
        });
        const double naive = bench::FrameClock::time([&] {
            QPainter p(&plain);
            Renderer::setHints(p);
            Renderer::paintStage(p, *stage, QTransform(), Renderer::Painting::Direct);
        });
        benchmark::DoNotOptimize(plain.constBits());
        clock.add(state, rendered, naive);
    }
    clock.reportTotals(state);
    state.counters["objects"] = stage->numChildren();
    stage->removeChildren();
}

void BM_RenderStill(benchmark::State& state) {
    renderFrames(state, Case::Still);
}
void BM_RenderMoving(benchmark::State& state) {
    renderFrames(state, Case::Moving);
}
void BM_RenderRotated(benchmark::State& state) {
    renderFrames(state, Case::Rotated);
}
void BM_RenderSpinner(benchmark::State& state) {
    renderFrames(state, Case::Spinner);
}

BENCHMARK(BM_RenderStill)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderMoving)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderRotated)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderSpinner)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
