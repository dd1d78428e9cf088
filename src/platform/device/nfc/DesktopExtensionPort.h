#pragma once

#include "platform/device/nfc/ExtensionPort.h"
#include "platform/device/nfc/NfcExtension.h"

#include <QStringList>

#include <memory>

namespace platform::device {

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
