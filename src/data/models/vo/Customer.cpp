#include "data/models/vo/Customer.h"

#include "data/models/vo/JsonRead.h"

void Customer::init(const QJsonObject& json) {
    using namespace jsonread;
    userId_ = text(json, "userId");
    customerId_ = text(json, "customerId");
    birthDate_ = text(json, "birthDate");
    language_ = uint32(json, "language");
    languageCode_ = text(json, "languageCode");
    company_ = text(json, "company");
    companies_ = list(json, "companies");
    firstName_ = text(json, "firstName");
    lastName_ = text(json, "lastName");
    phone_ = text(json, "phone");
    sex_ = uint32(json, "sex");
    zip_ = text(json, "zip");
    city_ = text(json, "city");
    email_ = text(json, "email");
    street_ = text(json, "street");
    hasCreditCard_ = uint32(json, "hasCreditCard");
    isB2B_ = flag(json, "isB2B");
    newsletter_ = flag(json, "newsletter");
    infoMailAllowed_ = flag(json, "infoMailAllowed");
    infoPushAllowed_ = flag(json, "infoPushAllowed");
}
