#pragma once

#include <memory>

namespace platform {
class Context;
class Stage;
}  // namespace platform
namespace platform::net {
class HttpPort;
class WebSocketPort;
class FakeHttpPort;
class FakeWebSocketPort;
class QtHttpPort;
class QtWebSocketPort;
}  // namespace platform::net
namespace platform::io {
class FileSystem;
class MemoryFileSystem;
class QtFileSystem;
}  // namespace platform::io
namespace platform::device {
class AlertPort;
class ExtensionPort;
class VideoPort;
class WebViewPort;
class SoundPort;
class ApplicationPort;
class LauncherPort;
class FakeAlertPort;
class FakeExtensionPort;
class FakeVideoPort;
class FakeWebViewPort;
class FakeSoundPort;
class FakeApplicationPort;
class FakeLauncherPort;
class StageAlertPort;
class DesktopExtensionPort;
class QtVideoPort;
class QtWebViewPort;
class QtSoundPort;
class QtApplicationPort;
class DesktopLauncherPort;
}  // namespace platform::device

namespace platform {

// The ports of a run, one field each: the one place where ports reach a
// Context. The app installs `QtPorts`, every test, tool and benchmark
// `FakePorts`. A set with only some fields filled replaces just those ports:
//   PortSet{.files = folders}.install(context);
// (a test's own fake, the Qt ports against a server on loopback).
struct PortSet {
    std::shared_ptr<net::HttpPort> http{};
    std::shared_ptr<net::WebSocketPort> sockets{};
    std::shared_ptr<io::FileSystem> files{};
    std::shared_ptr<device::AlertPort> alerts{};
    std::shared_ptr<device::ExtensionPort> extensions{};
    std::shared_ptr<device::VideoPort> videos{};
    std::shared_ptr<device::WebViewPort> webViews{};
    std::shared_ptr<device::SoundPort> sounds{};
    std::shared_ptr<device::ApplicationPort> application{};
    std::shared_ptr<device::LauncherPort> launcher{};

    // Sets each port the set holds on `context`; the ports it leaves empty
    // stay as they are.
    void install(Context& context) const;
};

// A fake of every port, each as its own type so that a test can drive it:
// nothing leaves the process and nothing answers until the test does.
struct FakePorts {
    FakePorts();

    std::shared_ptr<net::FakeHttpPort> http;
    std::shared_ptr<net::FakeWebSocketPort> sockets;
    std::shared_ptr<io::MemoryFileSystem> files;
    std::shared_ptr<device::FakeAlertPort> alerts;
    std::shared_ptr<device::FakeExtensionPort> extensions;
    std::shared_ptr<device::FakeVideoPort> videos;
    std::shared_ptr<device::FakeWebViewPort> webViews;
    std::shared_ptr<device::FakeSoundPort> sounds;
    std::shared_ptr<device::FakeApplicationPort> application;
    std::shared_ptr<device::FakeLauncherPort> launcher;

    PortSet set() const;
    void install(Context& context) const { set().install(context); }
};

// The device's ports: Qt networking (trusting the settings' CA), files in the
// settings' folders, alerts drawn on `stage`, Qt Multimedia and WebEngine, and
// the desktop's NFC reader, which reads tags only when `tagsFromControl` (from
// the control channel). Made after the run's settings, which they read.
struct QtPorts {
    QtPorts(Stage& stage, bool tagsFromControl);

    // The Qt HTTP and WebSocket ports alone: a test against a server on
    // loopback, over the fakes of the rest.
    static PortSet network();

    std::shared_ptr<net::QtHttpPort> http;
    std::shared_ptr<net::QtWebSocketPort> sockets;
    std::shared_ptr<io::QtFileSystem> files;
    std::shared_ptr<device::StageAlertPort> alerts;
    std::shared_ptr<device::DesktopExtensionPort> extensions;
    std::shared_ptr<device::QtVideoPort> videos;
    std::shared_ptr<device::QtWebViewPort> webViews;
    std::shared_ptr<device::QtSoundPort> sounds;
    std::shared_ptr<device::QtApplicationPort> application;
    std::shared_ptr<device::DesktopLauncherPort> launcher;

    PortSet set() const;
    void install(Context& context) const { set().install(context); }
};

}  // namespace platform
