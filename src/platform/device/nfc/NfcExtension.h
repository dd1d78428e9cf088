#pragma once

#include <QString>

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

}  // namespace platform::device
