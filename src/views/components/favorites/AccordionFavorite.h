#pragma once

#include "platform/display/TextField.h"
#include "platform/library/Library.h"

namespace views {

// One favourite's row: its name, and a divider above that shows only where
// the row stands alone. Its children take no taps, so a tap on it is a tap on
// the row.
class AccordionFavorite : public platform::library::SymbolClip {
public:
    static inline const QString SYMBOL = QStringLiteral("mcFavorite");
    static constexpr double HEIGHT = 57;

    AccordionFavorite(const QString& name, const QString& url);
    QString typeName() const override { return QStringLiteral("AccordionFavorite"); }

    const QString& url() const { return _url; }
    std::shared_ptr<platform::TextField> tfLabel() const;
    std::shared_ptr<platform::DisplayObject> mcDivider() const;

private:
    QString _url;
};

}  // namespace views
