#pragma once

#include "platform/ports/PortSet.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

// A fresh Context on virtual time for one test: its own scheduler, settings,
// log and single instances, and a fake of every port (`fakes`; a fixture that
// wants another port for one installs it, `PortSet{.alerts = a}.install(context)`).
// Debug lines stay in memory unless DORV_TEST_LOG is set.
class ContextTest : public ::testing::Test {
protected:
    ContextTest()
        : context(std::make_unique<platform::Scheduler>(platform::Scheduler::Clock::Virtual)) {
        context.setLogToStderr(std::getenv("DORV_TEST_LOG") != nullptr);
        fakes.install(context);
    }

    platform::Scheduler& scheduler() { return context.scheduler(); }
    void advance(platform::Millis span) { context.scheduler().advance(span); }
    bool logContains(const QString& needle) const {
        for (const auto& line : context.logLines())
            if (line.contains(needle)) return true;
        return false;
    }

    platform::Context context;
    platform::FakePorts fakes;
};

}  // namespace testsupport
