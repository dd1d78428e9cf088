/*
 * Wraps the device's NFC extension in one shared reader that reports a received tag as an event.
 * getInstance makes the reader on first use, and its constructor opens the extension context and
 * listens to its status events. The other methods pass their calls to that context.
 */
#include "data/nfcReader/NfcTagReader.h"

#include "data/nfcReader/TagReaderEvent.h"
#include "platform/device/nfc/NfcExtension.h"
#include "platform/runtime/Context.h"

namespace data {

namespace {

// Where the run keeps its one reader; the reader itself can only be made
// through its token.
struct ReaderSlot : platform::Single<ReaderSlot> {
    static constexpr const char* kSingletonError = "Singleton - use NfcTagReader.getInstance";
    std::unique_ptr<NfcTagReader> reader;
};

}  // namespace

NfcTagReader& NfcTagReader::getInstance() {
    // The slot comes from the current Context, so the reader belongs to that context rather than
    // to a global variable.
    auto& slot = platform::Context::current().single<ReaderSlot>();
    if (!slot.reader) slot.reader = std::make_unique<NfcTagReader>(Token());
    return *slot.reader;
}

NfcTagReader::NfcTagReader(Token) {
    namespace nfc = platform::device::nfc;
    auto* port = platform::Context::current().findPort<platform::device::ExtensionPort>();
    if (port) _context = port->createExtensionContext(nfc::EXTENSION_ID, nfc::CONTEXT_TYPE);
    // Without a port or an extension context the reader still exists but does nothing: isSupported
    // gives false, getTagInfo an empty text, and the other calls return at once.
    if (!_context) return;
    _context->on<platform::device::StatusEvent>(
        _scope, platform::device::StatusEvent::STATUS, [this](platform::device::StatusEvent& e) {
            // Status events of other levels are dropped. The event sent on names only its type, so
            // a listener fetches the tag's content with getTagInfo.
            if (e.level != nfc::TAG_RECEIVED_LEVEL) return;
            TagReaderEvent out(TagReaderEvent::TAG_RECEIVED);
            dispatchEvent(out);
        });
}

NfcTagReader::~NfcTagReader() = default;

bool NfcTagReader::isSupported() const {
    return _context && _context->call(platform::device::nfc::IS_SUPPORTED).toBool();
}

void NfcTagReader::initNfcReader(const QString& message) {
    if (_context) _context->call(platform::device::nfc::READ_TAG, {message});
}

QString NfcTagReader::getTagInfo() const {
    if (!_context) return {};
    return _context->call(platform::device::nfc::GET_TAG_INFO).toString();
}

void NfcTagReader::setDialogWindowsText(const QString& wirelessMessage, const QString& yesButton,
                                        const QString& noButton) {
    if (_context)
        _context->call(platform::device::nfc::SET_DIALOG_TEXT,
                       {wirelessMessage, yesButton, noButton});
}

}  // namespace data
