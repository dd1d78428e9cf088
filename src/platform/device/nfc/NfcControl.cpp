/*
 * Adds a "tag" command that takes exactly one non-empty id and sends one reply on each path: an
 * error or the id.
 */
#include "platform/device/nfc/NfcControl.h"

#include "platform/device/nfc/DesktopExtensionPort.h"
#include "platform/display/window/ControlChannel.h"

using namespace Qt::StringLiterals;

namespace platform::device {

void addTagCommand(ControlChannel& channel, DesktopExtensionPort& port) {
    channel.addCommand(u"tag"_s, [&port](const QStringList& args, const QString&,
                                         const ControlChannel::Reply& reply) {
        if (args.size() != 1 || args[0].isEmpty()) {
            reply(ControlChannel::error(u"usage: tag ID"_s));
            return;
        }
        if (!port.injectTag(args[0])) {
            reply(ControlChannel::error(u"no reader is reading tags"_s));
            return;
        }
        // Success means the report is queued; a dispose() before the later turn still drops it.
        reply(ControlChannel::ok({{u"tag"_s, args[0]}}));
    });
}

}  // namespace platform::device
