#pragma once

#include "core/enum/FlingPhaseEnum.h"
#include "core/enum/TouchPhaseEnum.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "views/components/order/RowWindow.h"

#include <QPointF>
#include <QRectF>

#include <memory>
#include <vector>

namespace data {
class ApiMasterData;
}  // namespace data

namespace views {

class MasterDataReload;

// The base of every page with a vertical list: the page symbol (back button,
// title, logo, background), a list scrolled by touch with a throw that ends on
// snap points or between limits, and a reload of all master data behind a
// full-screen loading bar on every language change.
//
// A page creates mcContainer, fills it (rows from y 0 down), sets its x and
// snapPoints, then calls initScroller(x, top) last. A long list gives its
// rows with setRows() instead of filling the container: only the tiles in
// view then exist (see RowWindow). It acts on a tap on a row only while
// flingPhase is ENDED and hasMoved is false, overrides localize() to relabel,
// and calls cleanup() when it leaves the display tree.
class AbstractScrollPage : public platform::library::SymbolClip {
public:
    static constexpr double SCROLL_THRESHOLD = 20;
    static constexpr double RESISTANCE = 700;
    // Seconds a throw may add to come back from past its end; it also bounds
    // how far past it the list goes (tween::overshootDistance).
    static constexpr double OVERSHOOT = 1;

    AbstractScrollPage();
    QString typeName() const override { return QStringLiteral("AbstractScrollPage"); }

    // Container y values on which a throw may end; empty: a free throw between limits.
    void setSnapPoints(std::vector<double> points) { _snapPoints = std::move(points); }
    // The list's tiles, built while in view; before initScroller().
    void setRows(RowWindow::Grid grid, RowWindow::Make make);
    const RowWindow& rows() const { return _rows; }
    const std::vector<double>& snapPoints() const { return _snapPoints; }

    const core::TouchPhaseEnum* touchPhase() const { return _touchPhase; }
    const core::FlingPhaseEnum* flingPhase() const { return _flingPhase; }
    bool hasMoved() const { return _hasMoved; }
    QPointF touchStart() const { return _touchStart; }
    // Whether a tap on a row counts now.
    bool tapAllowed() const { return _flingPhase == &core::FlingPhaseEnum::ENDED && !_hasMoved; }

    std::shared_ptr<platform::Sprite> btnBack() const;
    std::shared_ptr<platform::TextField> tfPageTitle() const;
    std::shared_ptr<platform::Sprite> mcLogo() const;
    std::shared_ptr<platform::Sprite> mcBackground() const;

    std::shared_ptr<platform::Sprite> mcContainer;

    // The lowest a free throw may leave the list: where its last row stands
    // fully on the screen, or its top for a list shorter than the screen. A
    // free throw rests between this and the top.
    static double lowerLimit(double top, double containerHeight);
    bool reloading() const;
    // The height of the whole list, clip aside: from its top to the bottom of
    // what it shows.
    double listHeight() const;

protected:
    virtual void initScroller(unsigned x, unsigned top);
    virtual void localize() {}
    virtual void cleanup();

    virtual void onPress(platform::MouseEvent& e);
    virtual void onMove(platform::MouseEvent& e);
    virtual void onRelease(platform::MouseEvent& e);
    virtual void onThrowComplete();

private:
    void onLanguageChanged();
    // Brings the built tiles in line with the part of the list in view.
    void showRows();
    double pageY(const platform::MouseEvent& e) const;

    std::vector<double> _snapPoints;
    RowWindow _rows;
    const core::TouchPhaseEnum* _touchPhase = &core::TouchPhaseEnum::ENDED;
    const core::FlingPhaseEnum* _flingPhase = &core::FlingPhaseEnum::ENDED;
    bool _hasMoved = false;
    QPointF _touchStart;
    QRectF _bounds;
    double _top = 0;
    double _newY = 0, _newTime = 0, _oldY = 0, _oldTime = 0;
    double _offset = 0;
    std::vector<std::shared_ptr<MasterDataReload>> _reloads;
    platform::ListenerHandle _pressListener;
    platform::Scope _languageScope;
    platform::Scope _dragScope;
    platform::Scope _scope;
};

}  // namespace views
