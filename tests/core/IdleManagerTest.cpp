/*
 * Checks the timer that reports a quiet user: it runs only after a reset, fires USER_IDLE once
 * after a full IDLE_TIME and then stops until the next reset. The fixture counts the events while
 * the tests move the test clock, so no test waits in real time.
 */
#include "core/IdleManager.h"

#include "support/ContextFixture.h"

using namespace core;
using namespace std::chrono_literals;

namespace {

class IdleManagerTest : public testsupport::ContextTest {
protected:
    IdleManagerTest() {
        listener = IdleManager::instance().addEventListener(IdleManager::USER_IDLE,
                                                            [this](platform::Event&) { ++idles; });
    }
    int idles = 0;
    platform::ListenerHandle listener;
};

TEST_F(IdleManagerTest, NeverFiresWithoutAReset) {
    EXPECT_FALSE(IdleManager::instance().running());
    advance(10 * IdleManager::IDLE_TIME);
    EXPECT_EQ(idles, 0);
}

TEST_F(IdleManagerTest, FiresExactlyOnceAfterTheFullPeriodOfQuiet) {
    IdleManager::instance().reset();
    // One millisecond short of the period, to pin the exact moment.
    advance(IdleManager::IDLE_TIME - 1ms);
    EXPECT_EQ(idles, 0);
    advance(1ms);
    EXPECT_EQ(idles, 1);
    advance(5 * IdleManager::IDLE_TIME);
    EXPECT_EQ(idles, 1);
    EXPECT_FALSE(IdleManager::instance().running());
}

TEST_F(IdleManagerTest, EveryResetStartsTheWholePeriodAgain) {
    IdleManager::instance().reset();
    // Five periods, each short by a second, pass without an event, which a reset that failed to
    // restart the time would not allow.
    for (int i = 0; i < 5; ++i) {
        advance(IdleManager::IDLE_TIME - 1000ms);
        IdleManager::instance().reset();
    }
    EXPECT_EQ(idles, 0);
    advance(IdleManager::IDLE_TIME);
    EXPECT_EQ(idles, 1);
    IdleManager::instance().reset();
    advance(IdleManager::IDLE_TIME);
    EXPECT_EQ(idles, 2);
}

TEST_F(IdleManagerTest, ASecondInstanceIsRefused) {
    IdleManager::instance();
    try {
        IdleManager second;
        FAIL() << "constructed twice";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Singleton - use IdleManager.instance");
    }
}

}  // namespace
