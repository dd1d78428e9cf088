#pragma once

#include "platform/events/Event.h"

#include <QString>
#include <QVariant>

namespace core {

// The favourites accordion's notice: a section to open or close (its index),
// or a chosen favourite (its address). Always bubbles.
class AccordionEvent : public platform::Event {
public:
    static inline const QString OPEN = QStringLiteral("accordion_open");
    static inline const QString CLOSE = QStringLiteral("accordion_close");
    static inline const QString SELECT = QStringLiteral("accordion_select");

    AccordionEvent(const QString& type, QVariant data)
        : platform::Event(type, true), data(std::move(data)) {}

    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<AccordionEvent>(*this);
    }

    QVariant data;
};

}  // namespace core
