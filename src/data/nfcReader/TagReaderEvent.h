#pragma once

#include "platform/events/Event.h"

#include <QString>

namespace data {

// A tag has been read; the reader's getTagInfo() gives its id. Does not bubble.
class TagReaderEvent : public platform::Event {
public:
    static inline const QString TAG_RECEIVED = QStringLiteral("TAG_RECEIVED");

    explicit TagReaderEvent(const QString& type) : platform::Event(type, false) {}
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<TagReaderEvent>(*this);
    }
};

}  // namespace data
