#pragma once

#include "platform/device/NativeExtension.h"

#include <QStringList>

#include <memory>

namespace platform::device {

// The NFC tag reader extension: its id, its context type, its calls and the
// level of the status event it sends for each tag read.
namespace nfc {
inline const QString EXTENSION_ID = QStringLiteral("com.tagrimo.nfcreader");
inline const QString CONTEXT_TYPE = QStringLiteral("NfcTagReader");
inline const QString IS_SUPPORTED = QStringLiteral("isSupported");
inline const QString SET_DIALOG_TEXT = QStringLiteral("setDialogText");
inline const QString READ_TAG = QStringLiteral("readTag");
inline const QString GET_TAG_INFO = QStringLiteral("getTagInfo");
inline const QString TAG_RECEIVED_LEVEL = QStringLiteral("tagReceived");
}  // namespace nfc

// The desktop form of the NFC reader: it reads no hardware; tag ids are given
// to it (by tests, or by the control channel's "tag" command) and reported like
// tags held to a reader. "isSupported" answers the flag it was made with.
class DesktopNfcContext : public ExtensionContext {
public:
    explicit DesktopNfcContext(bool supported) : _supported(supported) {}

    QVariant call(const QString& functionName, const QVariantList& args = {}) override;
    void dispose() override;

    void setSupported(bool on) { _supported = on; }
    bool supported() const { return _supported; }
    // "readTag" has been called and the context is not disposed.
    bool reading() const { return _reading; }
    // The three texts of the last "setDialogText".
    const QStringList& dialogTexts() const { return _dialogTexts; }

    // Reports the tag on a later turn of the event thread, as a reader does.
    // False (and a debug line) when nobody reads tags: the tag is dropped.
    bool injectTag(const QString& tagId);

private:
    bool _supported;
    bool _reading = false;
    bool _disposed = false;
    QString _lastTag;
    QStringList _dialogTexts;
};

// The extension port of the desktop app: the NFC reader context and nothing
// else. The one context lives as long as the port, so the control channel can
// hand tags to it whoever holds it.
class DesktopExtensionPort : public ExtensionPort {
public:
    explicit DesktopExtensionPort(bool nfcSupported)
        : _nfc(std::make_shared<DesktopNfcContext>(nfcSupported)) {}

    std::shared_ptr<ExtensionContext> createExtensionContext(const QString& extensionId,
                                                             const QString& contextType) override;

    DesktopNfcContext& nfc() { return *_nfc; }
    bool injectTag(const QString& tagId) { return _nfc->injectTag(tagId); }

private:
    std::shared_ptr<DesktopNfcContext> _nfc;
};

}  // namespace platform::device
