#pragma once

#include "platform/display/Bitmap.h"
#include "platform/runtime/Scope.h"
#include "views/AbstractScrollPage.h"

#include <memory>

namespace core {
class AccordionEvent;
}  // namespace core

namespace views {

class Accordion;

class LoadingBar;

// The browser favourites: the favourites document of the language current
// when it arrives, as an accordion of sections. Choosing a favourite hides the
// menu button and lays the web view over the page; the web view's close
// button leads back here.
class BrowserFavoritesPage : public AbstractScrollPage {
public:
    static constexpr unsigned LIST_TOP = 134;
    static constexpr unsigned LIST_X = 450;
    // The list and the title stand this far right of the base's x.
    static constexpr double INDENT = 30;
    static constexpr double TITLE_X = 480;

    BrowserFavoritesPage();
    ~BrowserFavoritesPage() override;
    QString typeName() const override { return QStringLiteral("BrowserFavoritesPage"); }

    // None until the document has arrived.
    const std::shared_ptr<Accordion>& accordion() const { return _accordion; }
    const std::shared_ptr<LoadingBar>& spinner() const { return _loadingBar; }

protected:
    void initScroller(unsigned x, unsigned top) override;
    void localize() override;
    void onRemovedFromStage() override;

private:
    void onLoaded();
    void onSectionToggled();
    void onSelect(core::AccordionEvent& e);

    std::shared_ptr<platform::Bitmap> _header;
    std::shared_ptr<LoadingBar> _loadingBar;
    std::shared_ptr<Accordion> _accordion;
    // The client's number of this page's request.
    quint64 _load = 0;
    // The favourites client's transfer, while the page waits for it.
    platform::Scope _loadScope;
    platform::Scope _scope;  // last
};

}  // namespace views
