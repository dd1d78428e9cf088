#pragma once

#include "platform/device/nfc/ExtensionPort.h"
#include "platform/events/EventDispatcher.h"

#include <QString>

#include <memory>

namespace data {

// The app's side of the NFC tag reader extension. There is one reader per run,
// made by getInstance(); it dispatches TagReaderEvent::TAG_RECEIVED for each
// tag the extension reports. Without the extension on the device it reads
// nothing and says it is not supported.
class NfcTagReader : public platform::EventDispatcher {
public:
    // Only getInstance() can make one.
    class Token {
        friend class NfcTagReader;
        explicit Token() {}
    };

    static NfcTagReader& getInstance();

    explicit NfcTagReader(Token);
    ~NfcTagReader() override;

    bool isSupported() const;
    // Starts reading; every tag read afterwards is reported.
    void initNfcReader(const QString& message = QString());
    // The id of the last tag reported.
    QString getTagInfo() const;
    void setDialogWindowsText(const QString& wirelessMessage, const QString& yesButton,
                              const QString& noButton);

private:
    std::shared_ptr<platform::device::ExtensionContext> _context;
    platform::Scope _scope;
};

}  // namespace data
