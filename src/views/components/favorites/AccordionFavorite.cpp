/*
 * Fills a library symbol with the favourite's name, cut to the label's width.
 */
#include "views/components/favorites/AccordionFavorite.h"

using namespace platform;
using namespace Qt::StringLiterals;

namespace views {

AccordionFavorite::AccordionFavorite(const QString& name, const QString& url)
    : SymbolClip(SYMBOL), _url(url) {
    setName(SYMBOL);
    setMouseChildren(false);
    tfLabel()->setHtmlText(name);
    tfLabel()->truncateToWidth();
    // Made transparent rather than removed, so that mcDivider() still finds it when
    // AccordionSection sets its alpha to 1 for a single row.
    mcDivider()->setAlpha(0);
}

std::shared_ptr<TextField> AccordionFavorite::tfLabel() const {
    return child<TextField>(u"tfLabel"_s);
}

std::shared_ptr<DisplayObject> AccordionFavorite::mcDivider() const {
    return child<DisplayObject>(u"mcDivider"_s);
}

}  // namespace views
