/*
 * Sorts an event's payload into the field for its type, once, at construction.
 */
#include "core/event/AppEvent.h"

namespace core {

AppEvent::AppEvent(const QString& type, Payload payload, bool bubbles)
    : platform::Event(type, bubbles) {
    // get_if returns null when the payload holds another kind, so a mismatched payload leaves
    // every field at its default.
    const ActionEnum* const* action = std::get_if<const ActionEnum*>(&payload);
    const QString* text = std::get_if<QString>(&payload);
    if (type == ACTION_SELECTED || type == SSO_LOGOUT) {
        if (action) _action = *action;
    } else if (text) {
        if (type == SHOW_TOAST)
            _toast = *text;
        else if (type == UPDATE_COMPLETE)
            _updatedId = *text;
        else if (type == SHOW_PRODUCT || type == SHOW_PRODUCT_WITH_ORDER)
            _productId = *text;
    }
}

}  // namespace core
