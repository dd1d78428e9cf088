#pragma once

#include "core/i18n/Index.h"
#include "data/api/AbstractApi.h"

namespace data {

// Method, read condition and alert of every call of the back-end clients.
// Addresses and headers are built by each client, since they need the
// configuration at the time of the call.
namespace ApiEndpoints {

using E = AbstractApi::Endpoint;
using R = AbstractApi::ReadWhen;

inline const E MASTER_DATA{QStringLiteral("GET"), R::Status200, {}};  // its own alert
inline const E PLATE{QStringLiteral("GET"), R::StatusNot204, core::Index::DIALOG_ERROR_API_PLATE};
inline const E PRODUCT{QStringLiteral("GET"), R::StatusNot204, core::Index::DIALOG_ERROR_API_PLATE};
inline const E APPLICATION_MODE{QStringLiteral("GET"), R::Status200, {}};
inline const E INTRO_CONFIG{QStringLiteral("GET"), R::StatusNot204, {}};
inline const E QR_CODE{QStringLiteral("GET"), R::StatusNot204,
                       core::Index::DIALOG_ERROR_API_LOADING};
inline const E CUSTOMER{QStringLiteral("GET"), R::StatusNot204,
                        core::Index::DIALOG_ERROR_API_LOADING};
inline const E HIGH_SCORES{QStringLiteral("GET"), R::StatusNot204,
                           core::Index::DIALOG_ERROR_API_HIGHSCORES};
inline const E HIGH_SCORE_SAVE{QStringLiteral("POST"), R::Never,
                               core::Index::DIALOG_ERROR_API_HIGHSCORES};
inline const E LOCATIONS{QStringLiteral("GET"), R::StatusNot204, {}};
inline const E FAVORITES{QStringLiteral("GET"), R::StatusNot204,
                         core::Index::DIALOG_ERROR_API_FAVORITES};
inline const E SERVICE_CALL{QStringLiteral("PUT"), R::Status200, {}};  // a debug line only
inline const E ORDER{QStringLiteral("POST"), R::Never, core::Index::DIALOG_ERROR_API_PRODUCT_ORDER};

}  // namespace ApiEndpoints

}  // namespace data
