#pragma once

#include "platform/display/TextField.h"

#include <QString>

#include <vector>

namespace platform {

// The HTML subset of text fields: b, i, u, br, p (align), font (face, size with
// +/- for relative sizes, color as #RRGGBB) and the common entities. Unknown
// tags are dropped, their text kept.
struct ParsedHtml {
    QString text;
    std::vector<TextFormat> formats;  // one per character of text
};
ParsedHtml parseTextHtml(const QString& html, const TextFormat& base);
// HTML that reads back into the same text and character formats.
QString writeTextHtml(const QString& text, const std::vector<TextFormat>& formats);

}  // namespace platform
