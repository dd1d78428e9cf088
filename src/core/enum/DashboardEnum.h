#pragma once

#include "core/i18n/Index.h"

#include <QString>

#include <vector>

namespace core {

// The account tiles of the customer page. Each row names its drawn tile; the
// texts of the tiles are fixed for now, so the rows' text ids are kept but
// nothing shows them.
class DashboardEnum {
public:
    static const DashboardEnum COINS;
    static const DashboardEnum COUPONS;
    static const DashboardEnum MESSAGES;

    // All rows, in declaration order (the page orders them by sortKey).
    static const std::vector<const DashboardEnum*>& values();

    const unsigned id;
    const unsigned sortKey;
    // Text ids; empty for a row without one.
    const QString titleId;
    const QString bodyId;
    const QString symbol;

    DashboardEnum(const DashboardEnum&) = delete;
    DashboardEnum& operator=(const DashboardEnum&) = delete;

private:
    DashboardEnum(unsigned id, unsigned sortKey, const QString& titleId, const QString& bodyId,
                  const char* symbol)
        : id(id),
          sortKey(sortKey),
          titleId(titleId),
          bodyId(bodyId),
          symbol(QString::fromLatin1(symbol)) {}
};

inline const DashboardEnum DashboardEnum::COINS{
    1, 2, Index::LABEL_DASHBOARD_COINS, Index::LABEL_DASHBOARD_COINS_BODY, "mcDashboardCoin"};
inline const DashboardEnum DashboardEnum::COUPONS{
    2, 1, Index::LABEL_DASHBOARD_COUPONS, Index::LABEL_DASHBOARD_COUPONS_BODY, "mcDashboardCoupon"};
inline const DashboardEnum DashboardEnum::MESSAGES{3, 3, QString(), QString(),
                                                   "mcDashboardMessage"};

}  // namespace core
