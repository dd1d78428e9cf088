#pragma once

#include <QFont>
#include <QString>

#include <optional>

namespace platform {

// The fonts compiled into the app (Qt resources :/fonts), by the names the
// text formats use: "MetaOTRegular", "MetaOTBold", "MetaOTBlack" (Noto Sans
// Regular, Bold and Black) and "ArialRegular" (Liberation Sans). They are loaded
// on first use, so that no font installed on the machine is needed.
class EmbeddedFonts {
public:
    // The family and weight of an embedded font, or none for another name.
    static std::optional<QFont> font(const QString& name);
    // The embedded fonts' names.
    static QStringList names();
    // Loads them into the application's font database (once).
    static void ensureLoaded();
};

}  // namespace platform
