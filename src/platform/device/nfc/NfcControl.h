#pragma once

namespace platform {
class ControlChannel;
}

namespace platform::device {

class DesktopExtensionPort;

// The control channel's "tag ID" command: hands the id to the desktop NFC
// reader as if a plate's tag had been held to it. The port outlives the channel.
void addTagCommand(ControlChannel& channel, DesktopExtensionPort& port);

}  // namespace platform::device
