#include "platform/ports/PortSet.h"

#include "platform/device/AlertPort.h"
#include "platform/device/Application.h"
#include "platform/device/FakeExtension.h"
#include "platform/device/FakeSound.h"
#include "platform/device/FakeVideo.h"
#include "platform/device/FakeWebView.h"
#include "platform/device/Launcher.h"
#include "platform/device/NfcExtension.h"
#include "platform/device/QtSound.h"
#include "platform/device/QtVideo.h"
#include "platform/device/QtWebView.h"
#include "platform/device/StageAlertPort.h"
#include "platform/io/MemoryFileSystem.h"
#include "platform/io/QtFileSystem.h"
#include "platform/net/FakeHttp.h"
#include "platform/net/FakeWebSocket.h"
#include "platform/net/QtHttp.h"
#include "platform/net/QtWebSocket.h"
#include "platform/runtime/Context.h"

namespace platform {

namespace {

template <class T>
void put(Context& context, const std::shared_ptr<T>& port) {
    if (port) context.setPort<T>(port);
}

}  // namespace

void PortSet::install(Context& context) const {
    put(context, http);
    put(context, sockets);
    put(context, files);
    put(context, alerts);
    put(context, extensions);
    put(context, videos);
    put(context, webViews);
    put(context, sounds);
    put(context, application);
    put(context, launcher);
}

FakePorts::FakePorts()
    : http(std::make_shared<net::FakeHttpPort>()),
      sockets(std::make_shared<net::FakeWebSocketPort>()),
      files(std::make_shared<io::MemoryFileSystem>()),
      alerts(std::make_shared<device::FakeAlertPort>()),
      extensions(std::make_shared<device::FakeExtensionPort>()),
      videos(std::make_shared<device::FakeVideoPort>()),
      webViews(std::make_shared<device::FakeWebViewPort>()),
      sounds(std::make_shared<device::FakeSoundPort>()),
      application(std::make_shared<device::FakeApplicationPort>()),
      launcher(std::make_shared<device::FakeLauncherPort>()) {}

PortSet FakePorts::set() const {
    return {http,   sockets,  files,  alerts,      extensions,
            videos, webViews, sounds, application, launcher};
}

QtPorts::QtPorts(Stage& stage, bool tagsFromControl)
    : http(std::make_shared<net::QtHttpPort>()),
      sockets(std::make_shared<net::QtWebSocketPort>()),
      files(io::QtFileSystem::fromSettings()),
      alerts(std::make_shared<device::StageAlertPort>(stage)),
      extensions(std::make_shared<device::DesktopExtensionPort>(tagsFromControl)),
      videos(std::make_shared<device::QtVideoPort>(files)),
      webViews(std::make_shared<device::QtWebViewPort>()),
      sounds(std::make_shared<device::QtSoundPort>()),
      application(std::make_shared<device::QtApplicationPort>()),
      launcher(std::make_shared<device::DesktopLauncherPort>()) {}

PortSet QtPorts::network() {
    return {.http = std::make_shared<net::QtHttpPort>(),
            .sockets = std::make_shared<net::QtWebSocketPort>()};
}

PortSet QtPorts::set() const {
    return {http,   sockets,  files,  alerts,      extensions,
            videos, webViews, sounds, application, launcher};
}

}  // namespace platform
