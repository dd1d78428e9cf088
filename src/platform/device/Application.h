#pragma once

#include <QString>

namespace platform::device {

// The native application: its version number from the application descriptor,
// and quitting. Quitting ends the run on a later turn of the event thread.
class ApplicationPort {
public:
    virtual ~ApplicationPort() = default;
    virtual QString version() const = 0;
    virtual void quit() = 0;
};

// The Qt application of the kiosk binary.
class QtApplicationPort : public ApplicationPort {
public:
    QString version() const override;
    void quit() override;
};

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
