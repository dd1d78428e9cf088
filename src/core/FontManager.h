#pragma once

#include <QString>

namespace core {

// The shared text sizes (points) and the names of the embedded fonts, which
// text formats use. The fonts themselves are embedded by the platform layer.
class FontManager {
public:
    static constexpr unsigned FONT_BODY = 18;
    static constexpr unsigned FONT_SMALL = 18;
    static constexpr unsigned FONT_CAPTION = 16;
    static constexpr unsigned FONT_TITLE = 28;
    static constexpr unsigned FONT_BUTTON_ACTION = 22;

    static inline const QString META_BOLD = QStringLiteral("MetaOTBold");
    static inline const QString META_REGULAR = QStringLiteral("MetaOTRegular");
    static inline const QString META_BLACK = QStringLiteral("MetaOTBlack");
    static inline const QString ARIAL_REGULAR = QStringLiteral("ArialRegular");
};

}  // namespace core
