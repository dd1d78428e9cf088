/*
 * Reads a link from its JSON object; a missing address leaves an empty QUrl, a missing sortKey 0.
 */
#include "data/models/vo/Favorite.h"

#include "data/models/vo/JsonRead.h"

namespace data {

Favorite::Favorite(const QJsonObject& json)
    : name(jsonread::text(json, "name")),
      description(jsonread::text(json, "description")),
      url(jsonread::text(json, "url")),
      sortKey(jsonread::uint32(json, "sortKey")) {}

}  // namespace data
