#pragma once

#include "platform/device/launcher/ApplicationPort.h"

#include <QString>

namespace platform::device {

// An application for tests: a version of the test's choice; quitting is counted.
class FakeApplicationPort : public ApplicationPort {
public:
    explicit FakeApplicationPort(QString version = QStringLiteral("1.0.0"))
        : _version(std::move(version)) {}
    QString version() const override { return _version; }
    void quit() override { ++_quits; }
    int quits() const { return _quits; }

private:
    QString _version;
    int _quits = 0;
};

}  // namespace platform::device
