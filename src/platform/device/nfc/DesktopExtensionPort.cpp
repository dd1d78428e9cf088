/*
 * Turns injected tag ids into status events. The "readTag" call starts the reading state,
 * injectTag() queues a report while it lasts, and dispose() ends it for good. The port hands out
 * the same context on each matching request, so a disposed one is not replaced.
 */
#include "platform/device/nfc/DesktopExtensionPort.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scheduler.h"

using namespace Qt::StringLiterals;

namespace platform::device {

QVariant DesktopNfcContext::call(const QString& functionName, const QVariantList& args) {
    if (functionName == nfc::IS_SUPPORTED) return _supported;
    if (functionName == nfc::GET_TAG_INFO) return _lastTag;
    if (functionName == nfc::READ_TAG) {
        // Reading goes on from tag to tag until dispose(); after that this call has no effect.
        if (!_disposed) _reading = true;
        return {};
    }
    if (functionName == nfc::SET_DIALOG_TEXT) {
        _dialogTexts.clear();
        for (const QVariant& a : args) _dialogTexts << a.toString();
        return {};
    }
    debugLine(u"nfc: unknown call "_s + functionName);
    return {};
}

void DesktopNfcContext::dispose() {
    _disposed = true;
    _reading = false;
}

bool DesktopNfcContext::injectTag(const QString& tagId) {
    if (!_reading) {
        debugLine(u"nfc: no reader is reading, tag dropped: "_s + printable(tagId));
        return false;
    }
    // The id becomes the last tag only when it is reported, so that a listener
    // reading "getTagInfo" gets the tag of the event it hears.
    auto alive = aliveToken();
    Context::current().scheduler().defer([this, alive, tagId] {
        // The context may have been destroyed or disposed since the tag was queued. The token is
        // tested first, because _reading must not be touched on a destroyed object.
        if (alive.expired() || !_reading) return;
        _lastTag = tagId;
        StatusEvent e(tagId, nfc::TAG_RECEIVED_LEVEL);
        dispatchEvent(e);
    });
    return true;
}

std::shared_ptr<ExtensionContext> DesktopExtensionPort::createExtensionContext(
    const QString& extensionId, const QString& contextType) {
    if (extensionId == nfc::EXTENSION_ID && contextType == nfc::CONTEXT_TYPE) return _nfc;
    return nullptr;
}

}  // namespace platform::device
