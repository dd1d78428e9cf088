#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/events/EventDispatcher.h"

#include <QString>

#include <functional>

namespace views {

class AbstractScrollPage;

// What the order menu's two grid pages share.
namespace OrderMenuPage {

// Whether a tap's target is `object` or lies inside it.
bool within(platform::EventDispatcher* target, const platform::DisplayObject* object);
// The back button and the title, with the title's text, fading in over 0.5 s
// under the page's scope.
void showHeader(platform::Scope& scope, AbstractScrollPage& page, const QString& title);
// Builds the tiles one frame after construction and the scroller two frames after.
void scheduleBuild(platform::Scope& scope, std::function<void()> tiles,
                   std::function<void()> scroller);

}  // namespace OrderMenuPage

}  // namespace views
