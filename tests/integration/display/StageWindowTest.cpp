#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/window/StageWindow.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

using namespace platform;
using namespace std::chrono_literals;

namespace {

// The window on the real event loop: it paints when the stage changed, and
// an idle stage costs no paints.
TEST(StageWindowTest, RepaintsOnlyWhenTheStageChanged) {
    Context context(std::make_unique<Scheduler>(Scheduler::Clock::Real));
    auto& scheduler = context.scheduler();
    auto stage = std::make_shared<Stage>();
    auto box = stage->add(std::make_shared<Sprite>());
    box->graphics().beginFill(0xFF0000);
    box->graphics().drawRect(0, 0, 100, 100);
    StageWindow window(stage);
    window.show();
    ASSERT_TRUE(scheduler.waitFor([&] { return window.paintCount() >= 1; }, 10000ms));
    ASSERT_FALSE(stage->isDirty());

    int painted = window.paintCount();
    // Nothing changed: whatever is queued runs without a paint.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        scheduler.runDue();
    }
    EXPECT_EQ(window.paintCount(), painted);

    box->setX(200);
    EXPECT_TRUE(stage->isDirty());
    ASSERT_TRUE(scheduler.waitFor([&] { return window.paintCount() > painted; }, 10000ms));
    EXPECT_FALSE(stage->isDirty());

    painted = window.paintCount();
    box->on<MouseEvent>(MouseEvent::MOUSE_MOVE, [&](MouseEvent& e) {
        box->setAlpha(0.5);
        e.updateAfterEvent();
    });
    stage->pointerMove({250, 50});
    EXPECT_GT(window.paintCount(), painted);  // painted before pointerMove returned
}

}  // namespace
