#pragma once

#include "BackendProcess.h"
#include "QtPrinters.h"
#include "platform/io/QtFileSystem.h"
#include "platform/ports/PortSet.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

// A fresh Context on real time with a fake of every port, and a stand-in
// back-end that the test starts (usually in SetUp: ASSERT_TRUE(startBackend()))
// and reaches through the Qt ports (`useQtNetwork()`). Waits go through
// Scheduler::waitFor with generous bounds.
class IntegrationTest : public ::testing::Test {
protected:
    static constexpr platform::Millis kBound{20000};

    IntegrationTest()
        : context(std::make_unique<platform::Scheduler>(platform::Scheduler::Clock::Real)) {
        context.setLogToStderr(std::getenv("DORV_TEST_LOG") != nullptr);
        fakes.install(context);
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
    // The Qt HTTP and WebSocket ports in place of the fakes; after the settings
    // that name the test CA ("caBundle"), which they read.
    void useQtNetwork() { platform::QtPorts::network().install(context); }
    // Files in the folders of the settings ("documentsDir", "storageDir") in
    // place of the fakes.
    std::shared_ptr<platform::io::QtFileSystem> useQtFiles() {
        auto files = platform::io::QtFileSystem::fromSettings();
        platform::PortSet{.files = files}.install(context);
        return files;
    }
    bool waitFor(const std::function<bool()>& pred, platform::Millis max = kBound) {
        return context.scheduler().waitFor(pred, max);
    }

    platform::Context context;
    platform::FakePorts fakes;
    BackendProcess backend;
};

}  // namespace testsupport
