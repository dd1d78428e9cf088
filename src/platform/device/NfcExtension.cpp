/*
 * Answers the extension's calls by name and turns injected tag ids into status events. A "readTag"
 * call lets injectTag() accept tags, and disposal ends that. Accepted tags pass through the
 * scheduler before listeners hear them. The port hands out one shared context for the matching
 * pair of ids and null for others.
 */
#include "platform/device/NfcExtension.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scheduler.h"

namespace platform::device {

QVariant DesktopNfcContext::call(const QString& functionName, const QVariantList& args) {
    if (functionName == nfc::IS_SUPPORTED) return supported_;
    if (functionName == nfc::GET_TAG_INFO) return lastTag_;
    if (functionName == nfc::READ_TAG) {
        // After dispose() a "readTag" changes nothing, so reading stays off.
        if (!disposed_) reading_ = true;
        return {};
    }
    if (functionName == nfc::SET_DIALOG_TEXT) {
        dialogTexts_.clear();
        for (const QVariant& a : args) dialogTexts_ << a.toString();
        return {};
    }
    debugLine(QStringLiteral("nfc: unknown call ") + functionName);
    return {};
}

void DesktopNfcContext::dispose() {
    disposed_ = true;
    reading_ = false;
}

bool DesktopNfcContext::injectTag(const QString& tagId) {
    if (!reading_) {
        debugLine(QStringLiteral("nfc: no reader is reading, tag dropped: ") + printable(tagId));
        return false;
    }
    // The id becomes the last tag only when it is reported, so that a listener
    // reading "getTagInfo" gets the tag of the event it hears.
    auto alive = aliveToken();
    Context::current().scheduler().defer([this, alive, tagId] {
        // Tested again on the later turn, since the context may have been destroyed or disposed
        // after the tag was accepted. The token comes first because reading_ can be read only
        // while the context lives.
        if (alive.expired() || !reading_) return;
        lastTag_ = tagId;
        StatusEvent e(tagId, nfc::TAG_RECEIVED_LEVEL);
        dispatchEvent(e);
    });
    return true;
}

std::shared_ptr<ExtensionContext> DesktopExtensionPort::createExtensionContext(
    const QString& extensionId, const QString& contextType) {
    if (extensionId == nfc::EXTENSION_ID && contextType == nfc::CONTEXT_TYPE) return nfc_;
    return nullptr;
}

}  // namespace platform::device
