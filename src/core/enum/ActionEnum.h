#pragma once

#include "core/i18n/Index.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace core {

// The shell's destinations. A row's `page` is a factory of the page it opens;
// the pages live in higher layers, so their factories are registered per run
// (registerPage) by the composition root or by a test.
class ActionEnum {
public:
    using Page = platform::DisplayObject;
    using PageFactory = std::function<std::shared_ptr<Page>()>;

    static const ActionEnum ORDER;
    static const ActionEnum MY_KORVELS;
    static const ActionEnum PLATE_PRICES;
    static const ActionEnum ENTERTAINMENT;
    static const ActionEnum GUARANTY;
    static const ActionEnum LOCATIONS;
    static const ActionEnum BRISAL;
    static const ActionEnum BROWSER_FAVORITES;
    static const ActionEnum CHAT;
    static const ActionEnum PAY;
    static const ActionEnum LOGOUT;
    static const ActionEnum CONFIG;

    // The rows the wheel menu shows, in declaration order (the wheel sorts them).
    static const std::vector<const ActionEnum*>& values();
    // All 12 rows in declaration order.
    static const std::vector<const ActionEnum*>& all();
    static const ActionEnum* byId(unsigned id);

    const unsigned id;
    const unsigned sortKey;
    const QString label;
    // The class name of the page the row opens; empty for the rows without one.
    const QString pageName;

    bool hasPage() const { return !pageName.isEmpty(); }
    // The factory registered for this row in the current run; empty when none.
    PageFactory page() const;
    // Registers the row's page for the current run. Rows without a page take none.
    static void registerPage(const ActionEnum& row, PageFactory factory);

    ActionEnum(const ActionEnum&) = delete;
    ActionEnum& operator=(const ActionEnum&) = delete;

private:
    ActionEnum(unsigned id, unsigned sortKey, const QString& label, const char* pageName,
               bool inWheel);
};

inline const ActionEnum ActionEnum::ORDER{1, 1, Index::ACTION_ORDER, "CategoryPage", true};
inline const ActionEnum ActionEnum::MY_KORVELS{2, 2, Index::ACTION_MY_KORVELS, "LoginPage", false};
inline const ActionEnum ActionEnum::PLATE_PRICES{3, 3, Index::ACTION_PLATE_PRICES,
                                                 "PlatePricesPage", true};
inline const ActionEnum ActionEnum::ENTERTAINMENT{4, 4, Index::ACTION_ENTERTAINMENT,
                                                  "EntertainmentPage", true};
inline const ActionEnum ActionEnum::GUARANTY{5, 5, Index::ACTION_GUARANTY, "GuaranteePage", true};
inline const ActionEnum ActionEnum::LOCATIONS{12, 6, Index::ACTION_LOCATIONS, "LocationsPage",
                                              true};
inline const ActionEnum ActionEnum::BRISAL{6, 7, Index::ACTION_BRISAL, "BrisalPage", true};
inline const ActionEnum ActionEnum::BROWSER_FAVORITES{7, 8, Index::ACTION_BROWSER_FAVORITES,
                                                      "BrowserFavoritesPage", true};
inline const ActionEnum ActionEnum::CHAT{8, 9, Index::ACTION_CHAT, "", false};
inline const ActionEnum ActionEnum::PAY{9, 10, Index::ACTION_PAY, "", false};
inline const ActionEnum ActionEnum::LOGOUT{10, 11, Index::ACTION_LOGIN, "", false};
inline const ActionEnum ActionEnum::CONFIG{11, 12, Index::ACTION_CONFIG, "ConfigPage", false};

}  // namespace core
