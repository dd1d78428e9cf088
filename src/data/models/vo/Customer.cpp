/*
 * Copies the back-end's customer object into the fields, replacing each one whether or not its key
 * is present. A second init therefore leaves nothing of the earlier answer, except the access
 * token, which it does not touch.
 */
#include "data/models/vo/Customer.h"

#include "data/models/vo/JsonRead.h"

namespace data {

void Customer::init(const QJsonObject& json) {
    using namespace jsonread;
    _userId = text(json, "userId");
    _customerId = text(json, "customerId");
    _birthDate = text(json, "birthDate");
    // A negative, missing or non-numeric value becomes 0, the same as before the first init.
    _language = uint32(json, "language");
    _languageCode = text(json, "languageCode");
    _company = text(json, "company");
    _companies = list(json, "companies");
    _firstName = text(json, "firstName");
    _lastName = text(json, "lastName");
    _phone = text(json, "phone");
    _sex = uint32(json, "sex");
    _zip = text(json, "zip");
    _city = text(json, "city");
    _email = text(json, "email");
    _street = text(json, "street");
    _hasCreditCard = uint32(json, "hasCreditCard");
    _isB2B = flag(json, "isB2B");
    _newsletter = flag(json, "newsletter");
    _infoMailAllowed = flag(json, "infoMailAllowed");
    _infoPushAllowed = flag(json, "infoPushAllowed");
}

}  // namespace data
