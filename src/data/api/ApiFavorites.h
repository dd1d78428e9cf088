#pragma once

#include "data/api/AbstractApi.h"
#include "platform/runtime/Context.h"

#include <QJsonValue>

namespace data {

// Reads the favourite web links; pages build an AccordionModel from document().
class ApiFavorites : public AbstractApi, public platform::Single<ApiFavorites> {
public:
    static constexpr const char* kSingletonError = "Singleton... use ApiFavorites.instance";

    ApiFavorites();
    void fetch();
    // The favourites document of the last answer; undefined when it was not JSON.
    QJsonValue document() const { return jsonData(); }

protected:
    bool processResponse() override;
};

}  // namespace data
