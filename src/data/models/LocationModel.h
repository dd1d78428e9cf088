#pragma once

#include "data/models/vo/Location.h"
#include "platform/runtime/Context.h"

#include <QJsonArray>

#include <memory>
#include <vector>

namespace data {

// The chain's restaurants from the last locations document read.
class LocationModel : public platform::Single<LocationModel> {
public:
    static constexpr const char* kSingletonError = "Singleton - use LocationModel.instance";

    const std::vector<std::shared_ptr<Location>>& locations() const { return _models; }
    // Replaces the list by the rows in the order of their "sortKey" compared as
    // text (so "10" comes before "9").
    void init(const QJsonArray& rows);
    std::shared_ptr<Location> getById(const QString& id) const;

private:
    std::vector<std::shared_ptr<Location>> _models;
};

}  // namespace data
