#pragma once

#include "platform/events/Event.h"

#include <QString>

#include <limits>

namespace core {

// The image cache's progress and completion. Does not bubble.
class AssetEvent : public platform::Event {
public:
    static inline const QString ASSETS_LOADED = QStringLiteral("event_assets_loaded");
    static inline const QString ASSETS_PROGRESS = QStringLiteral("event_assets_progress");
    static inline const QString ASSETS_ERROR_LOADING = QStringLiteral("event_assets_error");

    explicit AssetEvent(const QString& type,
                        double progress = std::numeric_limits<double>::quiet_NaN())
        : platform::Event(type, false), _progress(progress) {}

    // Whole percent for progress events; not-a-number otherwise.
    double progress() const { return _progress; }

    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<AssetEvent>(*this);
    }

private:
    double _progress;
};

}  // namespace core
