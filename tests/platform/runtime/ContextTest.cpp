/*
 * Checks what belongs to one context: its single instances, its log and its random numbers.
 * Counter stands for a type of which a context makes one instance on first use.
 */
#include "support/ContextFixture.h"

#include "platform/runtime/Log.h"

namespace {
struct Counter : platform::Single<Counter> {
    static constexpr const char* kSingletonError = "Singleton - use Counter.instance";
    int value = 0;
};
}  // namespace

class ContextTest : public testsupport::ContextTest {};

TEST_F(ContextTest, SingleInstanceIsMadeOnceAndASecondConstructionFails) {
    Counter::instance().value = 4;
    EXPECT_EQ(Counter::instance().value, 4);
    try {
        Counter second;
        FAIL() << "second construction must fail";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Singleton - use Counter.instance");
    }
    EXPECT_EQ(Counter::instance().value, 4);
}

TEST_F(ContextTest, EachContextHasItsOwnSingleInstancesAndLog) {
    Counter::instance().value = 9;
    platform::debugLine("outer");
    {
        // From here until the block ends the inner context is the current one, so
        // Counter::instance() makes a new counter and debugLine writes to the inner log. The outer
        // counter, still 9, is found again afterwards.
        platform::Context inner(nullptr);
        inner.setLogToStderr(false);
        EXPECT_EQ(Counter::instance().value, 0);
        platform::debugLine("inner");
        EXPECT_EQ(inner.logLines(), QStringList{"inner"});
    }
    EXPECT_EQ(Counter::instance().value, 9);
    EXPECT_EQ(context.logLines(), QStringList{"outer"});
}

TEST_F(ContextTest, SeededRandomRepeats) {
    platform::Context a(nullptr, 42);
    double x = a.randomUnit();
    platform::Context b(nullptr, 42);
    EXPECT_EQ(b.randomUnit(), x);
}
