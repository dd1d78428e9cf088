/*
 * Builds the id list on first call by turning macro names into strings.
 */
#include "core/i18n/Index.h"

namespace core {

const QStringList& Index::all() {
#define DORV_LIST_TEXT_ID(name) QStringLiteral(#name),
    static const QStringList ids{DORV_TEXT_IDS(DORV_LIST_TEXT_ID)};
#undef DORV_LIST_TEXT_ID
    return ids;
}

}  // namespace core
