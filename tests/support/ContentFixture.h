#pragma once

#include "core/ConfigManager.h"
#include "support/IntegrationFixture.h"

#include <QJsonObject>
#include <QTemporaryDir>

namespace testsupport {

// The kiosk's data layer against the stand-in back-end over the real HTTP port:
// branch Probenau (98), seat 5, the production addresses of this run's server,
// and an app storage folder of its own.
class ContentIntegrationTest : public IntegrationTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(startBackend());
        context.setSetting("staticBase", backend.staticBase());
        context.setSetting("mediaBase", backend.mediaBase());
        context.setSetting("documentsDir", folder.path() + "/documents");
        context.setSetting("storageDir", folder.path() + "/storage");
        useQtNetwork();
        files = useQtFiles();
        core::ConfigManager::instance().init(QJsonObject{{"debug", false},
                                                         {"restaurant", "Probenau"},
                                                         {"seatNumber", 5},
                                                         {"prodServer", backend.serverBase()},
                                                         {"devServer", backend.serverBase()}});
    }

    bool logContains(const QString& needle) const {
        for (const auto& line : context.logLines())
            if (line.contains(needle)) return true;
        return false;
    }

    QTemporaryDir folder;
    std::shared_ptr<platform::io::QtFileSystem> files;
};

}  // namespace testsupport
