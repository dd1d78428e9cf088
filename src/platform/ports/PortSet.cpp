/*
 * Builds the fake and the Qt set of ports and carries either one into a Context. FakePorts and
 * QtPorts keep their ports under concrete types; their set() copies the shared pointers into a
 * PortSet of interface types, and PortSet::install() stores the filled fields on the Context.
 * Copies share ownership, so a fake that a test holds is the very object the Context hands out.
 */
#include "platform/ports/PortSet.h"

#include "platform/device/alert/FakeAlertPort.h"
#include "platform/device/alert/StageAlertPort.h"
#include "platform/device/launcher/DesktopLauncherPort.h"
#include "platform/device/launcher/FakeApplicationPort.h"
#include "platform/device/launcher/FakeLauncherPort.h"
#include "platform/device/launcher/QtApplicationPort.h"
#include "platform/device/nfc/DesktopExtensionPort.h"
#include "platform/device/nfc/FakeExtensionPort.h"
#include "platform/device/sound/FakeSoundPort.h"
#include "platform/device/sound/QtSoundPort.h"
#include "platform/device/video/FakeVideoPort.h"
#include "platform/device/video/QtVideoPort.h"
#include "platform/device/webview/FakeWebViewPort.h"
#include "platform/device/webview/QtWebViewPort.h"
#include "platform/io/MemoryFileSystem.h"
#include "platform/io/QtFileSystem.h"
#include "platform/net/FakeHttp.h"
#include "platform/net/FakeWebSocket.h"
#include "platform/net/QtHttp.h"
#include "platform/net/QtWebSocket.h"
#include "platform/runtime/Context.h"

namespace platform {

namespace {

// T is deduced from the PortSet field, so a port is stored under its interface type: a
// FakeHttpPort arrives as net::HttpPort and is found by port<net::HttpPort>(). The null check
// matters because setPort would otherwise overwrite an earlier port with an empty pointer.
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

// The values are matched to the fields by position, so this list must keep the order in which
// PortSet declares them.
PortSet FakePorts::set() const {
    return {http,   sockets,  files,  alerts,      extensions,
            videos, webViews, sounds, application, launcher};
}

// Members are initialised in the order the struct declares them, whatever the order here: files
// must stay declared before videos, which takes it as an argument.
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

// The eight other fields stay null and install() skips them, so install this after the fakes;
// installed before, its two ports would be replaced.
PortSet QtPorts::network() {
    return {.http = std::make_shared<net::QtHttpPort>(),
            .sockets = std::make_shared<net::QtWebSocketPort>()};
}

PortSet QtPorts::set() const {
    return {http,   sockets,  files,  alerts,      extensions,
            videos, webViews, sounds, application, launcher};
}

}  // namespace platform
