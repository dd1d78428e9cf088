#pragma once

#include "data/api/AbstractApi.h"
#include "platform/runtime/Context.h"

#include <QJsonObject>

namespace data {

// The login code of this seat and the logged-in guest's customer record.
class ApiUser : public AbstractApi, public platform::Single<ApiUser> {
public:
    static constexpr const char* kSingletonError = "Singleton... use ApiUser.instance";
    static inline const QString CONTENT_TYPE_UTF8 =
        QStringLiteral("application/json; charset=UTF-8");

    ApiUser();
    void getQRCode();
    // Only while a guest is logged in; otherwise nothing is requested.
    void getCustomer();
    // The object of the last answer read (login code or customer).
    QJsonObject object() const { return jsonData().toObject(); }

protected:
    bool processResponse() override;
};

}  // namespace data
