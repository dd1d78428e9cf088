#pragma once

#include "platform/events/Event.h"

#include <QString>

namespace core {

// Asks the shell for a category page. Always bubbles, so it reaches the stage.
class CategoryEvent : public platform::Event {
public:
    static inline const QString SHOW_SUBCATEGORIES = QStringLiteral("event_show_subcategories");
    static inline const QString SHOW_PRODUCTS = QStringLiteral("event_show_products");

    CategoryEvent(const QString& type, const QString& id, bool backAction = false)
        : platform::Event(type, true), _id(id), _backAction(backAction) {}

    const QString& id() const { return _id; }
    bool backAction() const { return _backAction; }

    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<CategoryEvent>(*this);
    }

private:
    QString _id;
    bool _backAction;
};

}  // namespace core
