#pragma once

#include <QString>

namespace data {

// What the records take from the rest of the kiosk: the current language and
// the media service's addresses.
namespace recordsupport {
qint64 currentLanguageId();
// The code of the current language ("de", "fr", "en").
QString currentLanguageCode();
// No address for a record without a picture file.
QString mediaUrl(const QString& file, int width);
}  // namespace recordsupport

}  // namespace data
