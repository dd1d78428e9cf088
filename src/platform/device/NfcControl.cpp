/*
 * Registers a "tag" command that hands one tag id to the extension port and replies with that id
 * or an error.
 */
#include "platform/device/NfcControl.h"

#include "platform/device/NfcExtension.h"
#include "platform/display/ControlChannel.h"

namespace platform::device {

void addTagCommand(ControlChannel& channel, DesktopExtensionPort& port) {
    // The handler holds the port by reference, so the port must live as long as the command can
    // run.
    channel.addCommand(QStringLiteral("tag"), [&port](const QStringList& args, const QString&,
                                                      const ControlChannel::Reply& reply) {
        if (args.size() != 1 || args[0].isEmpty()) {
            reply(ControlChannel::error(QStringLiteral("usage: tag ID")));
            return;
        }
        if (!port.injectTag(args[0])) {
            reply(ControlChannel::error(QStringLiteral("no reader is reading tags")));
            return;
        }
        // This reply means the tag was accepted; its event goes out on a later turn.
        reply(ControlChannel::ok({{QStringLiteral("tag"), args[0]}}));
    });
}

}  // namespace platform::device
