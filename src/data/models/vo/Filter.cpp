#include "data/models/vo/Filter.h"

#include "data/models/vo/JsonRead.h"

namespace data {

using namespace jsonread;

// A missing languageId reads as 0.
FilterLanguage::FilterLanguage(const QJsonObject& j)
    : languageId(int32(j, "languageId")), name(text(j, "name")) {}

// Key lookup is case-sensitive and this record's key is "sortkey", all lower case.
Filter::Filter(const QJsonObject& j)
    : id(text(j, "filterId")),
      sortKey(int32(j, "sortkey")),
      isDeleted(flag(j, "isDeleted")),
      vFilterLanguage(records<FilterLanguage>(j, "filterLanguages")) {}

}  // namespace data
