// Renders a 1280 x 800 stage of 300 objects (180 shapes, 80 text fields, 40
// bitmaps) to a QImage; reports the time per frame. The budget is 16.7 ms.
// Still content is drawn from cached pixels; the moving case redraws it all.
#include "platform/display/Bitmap.h"
#include "platform/display/Renderer.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>

#include <cstdlib>

using namespace platform;

namespace {

QImage picture(int w, int h, int seed) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor::fromHsv((seed * 37) % 360, 200, 220));
    g.setColorAt(1, QColor::fromHsv((seed * 37 + 120) % 360, 200, 120));
    p.fillRect(img.rect(), g);
    return img;
}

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
        auto b = std::make_shared<Bitmap>(picture(309, 200, i), true);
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
        t->setText(QStringLiteral("Item %1: salmon nigiri with a little wasabi").arg(i));
        t->setPosition((i * 157) % 1080, (i * 61) % 760);
        stage->addChild(t);
    }
    return stage;
}

// moving: every object moves by a fraction of a pixel each frame, so no cached
// pixels can be reused (the worst case of a busy screen).
void renderFrames(benchmark::State& state, bool rotated, bool moving = false) {
    Context context(std::make_unique<Scheduler>(Scheduler::Clock::Virtual));
    auto stage = buildStage(rotated);
    QImage target(1280, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        if (moving)
            for (const auto& child : stage->children()) child->setX(child->x() + 0.37);
        QPainter p(&target);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                         QPainter::TextAntialiasing);
        Renderer::paintStage(p, *stage, QTransform());
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["objects"] = stage->numChildren();
    stage->removeChildren();
}

void BM_RenderStage(benchmark::State& state) {
    renderFrames(state, false);
}
void BM_RenderStageRotated(benchmark::State& state) {
    renderFrames(state, true);
}
void BM_RenderStageMoving(benchmark::State& state) {
    renderFrames(state, false, true);
}

BENCHMARK(BM_RenderStage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderStageRotated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderStageMoving)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
