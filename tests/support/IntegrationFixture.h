#pragma once

#include "BackendProcess.h"
#include "QtPrinters.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

// A fresh Context on real time, and a stand-in back-end that the test starts
// (usually in SetUp: ASSERT_TRUE(startBackend())). Waits go through
// Scheduler::waitFor with generous bounds.
class IntegrationTest : public ::testing::Test {
protected:
    static constexpr double kBoundMs = 20000;

    IntegrationTest()
        : context(std::make_unique<platform::Scheduler>(platform::Scheduler::Clock::Real)) {
        context.setLogToStderr(std::getenv("DORV_TEST_LOG") != nullptr);
    }

    // Starts the back-end and trusts its CA for the whole test process.
    bool startBackend(const QStringList& extraArgs = {}) {
        if (!backend.start(extraArgs)) {
            ADD_FAILURE() << "dorv-backend did not start: " << backend.errorText().toStdString();
            return false;
        }
        backend.trustCa();
        return true;
    }
    bool waitFor(const std::function<bool()>& pred, double maxMs = kBoundMs) {
        return context.scheduler().waitFor(pred, maxMs);
    }

    platform::Context context;
    BackendProcess backend;
};

}  // namespace testsupport
