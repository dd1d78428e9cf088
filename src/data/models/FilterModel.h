/*
 * Declares a shared list of filters that a full load replaces and single rows then change.
 */
#pragma once

#include "data/models/vo/Filter.h"
#include "platform/runtime/Context.h"

#include <QJsonArray>
#include <QJsonObject>

#include <vector>

namespace data {

// The product filters; nothing shows them and nothing listens.
class FilterModel : public platform::Single<FilterModel> {
public:
    static constexpr const char* kSingletonError = "Singleton - use FilterModel.instance";

    // A reference to the live list: init() and update() change what the caller sees.
    const std::vector<FilterPtr>& models() const { return _models; }
    void init(const QJsonArray& rows);
    void update(const QJsonObject& row);
    // Null when no filter has the id.
    FilterPtr getById(const QString& id) const;

private:
    std::vector<FilterPtr> _models;
};

}  // namespace data
