/*
 * Registers a fixed table of fonts with Qt on the first lookup made while a QGuiApplication
 * exists, then answers lookups from a map of those that loaded.
 */
#include "platform/display/paint/EmbeddedFonts.h"

#include "platform/runtime/Log.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

using namespace Qt::StringLiterals;

// Kept outside the namespace because Q_INIT_RESOURCE declares a function that must be global.
static void initFontResources() {
    Q_INIT_RESOURCE(dorv_fonts);
}

namespace platform {

namespace {

struct Face {
    const char* name;
    QFont::Weight weight;
};
const Face kFaces[] = {
    {"MetaOTRegular", QFont::Normal},
    {"MetaOTBold", QFont::Bold},
    {"MetaOTBlack", QFont::Black},
    {"ArialRegular", QFont::Normal},
};

struct Loaded {
    bool tried = false;
    QHash<QString, QFont> fonts;
};

Loaded& loaded() {
    static Loaded l;
    return l;
}

}  // namespace

void EmbeddedFonts::ensureLoaded() {
    Loaded& l = loaded();
    // A call made before the application exists leaves `tried` unset, so a later one still loads.
    if (l.tried || !QGuiApplication::instance()) return;
    l.tried = true;
    initFontResources();
    for (const Face& face : kFaces) {
        QString name = QString::fromLatin1(face.name);
        int id = QFontDatabase::addApplicationFont(u":/fonts/"_s + name + u".ttf"_s);
        QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            debugLine(u"*** embedded font missing: "_s + name);
            continue;
        }
        QFont f(families.front());
        // Faces may share one family name; the weight then tells them apart.
        f.setWeight(face.weight);
        l.fonts.insert(name, f);
    }
}

std::optional<QFont> EmbeddedFonts::font(const QString& name) {
    ensureLoaded();
    auto it = loaded().fonts.constFind(name);
    // Also the result for a listed name whose font failed to load.
    if (it == loaded().fonts.constEnd()) return std::nullopt;
    return *it;
}

// Read from the table, so it includes faces that failed to load.
QStringList EmbeddedFonts::names() {
    QStringList out;
    for (const Face& face : kFaces) out << QString::fromLatin1(face.name);
    return out;
}

}  // namespace platform
