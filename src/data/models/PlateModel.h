#pragma once

#include "data/models/vo/Plate.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Context.h"

#include <QJsonArray>
#include <QJsonObject>

#include <vector>

namespace data {

// The plate colours with their prices, in the back-end's order.
class PlateModel : public platform::EventDispatcher, public platform::Single<PlateModel> {
public:
    static constexpr const char* kSingletonError = "Singleton - use PlateModel.instance";

    const std::vector<PlatePtr>& plates() const { return _models; }
    void init(const QJsonArray& rows);
    // Replaces the plate at its place, or appends; one "event-update-complete".
    void update(const QJsonObject& row);
    PlatePtr getById(const QString& id) const;

private:
    std::vector<PlatePtr> _models;
};

}  // namespace data
