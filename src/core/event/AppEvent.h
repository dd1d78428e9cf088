#pragma once

#include "platform/events/Event.h"

#include <QString>

#include <variant>

namespace core {

class ActionEnum;

// The app-wide event. Its payload lands in the one field its type carries:
// `action` for the action types, `toast`, `updatedId` or `productId` for theirs.
// A payload of the wrong kind, or on any other type, is dropped. Types without a
// payload may also arrive as plain platform::Event, so their listeners take Event.
class AppEvent : public platform::Event {
public:
    static inline const QString ACTION_SELECTED = QStringLiteral("event-action-selected");
    static inline const QString LANGUAGE_SELECTED = QStringLiteral("event-language-selected");
    static inline const QString LANGUAGE_CHANGED = QStringLiteral("event-language-changed");
    static inline const QString SHOW_NAVIGATION = QStringLiteral("event-show-navi");
    static inline const QString HIDE_NAVIGATION = QStringLiteral("event-hide-navi");
    static inline const QString CLOSE_NAVIGATION = QStringLiteral("event-close-navi");
    static inline const QString RESET = QStringLiteral("event-reset");
    static inline const QString SHOW_TOAST = QStringLiteral("event-show-toast");
    static inline const QString UPDATE_COMPLETE = QStringLiteral("event-update-complete");
    static inline const QString LOADING_COMPLETE = QStringLiteral("event-loading-complete");
    static inline const QString ORDER_PRODUCT = QStringLiteral("event-order-product");
    static inline const QString SHOW_PRODUCT = QStringLiteral("event-show-product");
    static inline const QString SHOW_PRODUCT_WITH_ORDER =
        QStringLiteral("event-show-product-with-order");
    static inline const QString SHOW_CONFIG = QStringLiteral("event-show-config");
    static inline const QString SSO_LOGIN = QStringLiteral("event-sso-login");
    static inline const QString SSO_LOGOUT = QStringLiteral("event-sso-logout");

    // None, an action row, or a text.
    using Payload = std::variant<std::monostate, const ActionEnum*, QString>;

    explicit AppEvent(const QString& type, Payload payload = {}, bool bubbles = false);

    const ActionEnum* action() const { return _action; }
    // Texts without a value are null QStrings.
    const QString& toast() const { return _toast; }
    const QString& updatedId() const { return _updatedId; }
    const QString& productId() const { return _productId; }
    // Exists for the record's shape; nothing fills it.
    const QString& url() const { return _url; }

    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<AppEvent>(*this);
    }

private:
    const ActionEnum* _action = nullptr;
    QString _toast;
    QString _updatedId;
    QString _productId;
    QString _url;
};

}  // namespace core
