#include "core/i18n/languages/TextTable.h"

#include "core/i18n/Index.h"

using namespace Qt::StringLiterals;

namespace core {

void TextTable::addCommon() {
    add(Index::ACTION_MY_KORVELS, u"My Korvel's"_s);
    add(Index::ACTION_GUARANTY, u"Korvel’s Guaranty"_s);
    add(Index::ACTION_BRISAL, u"Brisal"_s);
    add(Index::DEMO, u"Action"_s);
    add(Index::BTN_BRISAL, u"Brisal"_s);
    add(Index::TEXT_GAMEOVER_TITLE, u"Game Over"_s);
    add(Index::TEXT_SUPERPONG_GAME_OVER, u"Game Over!"_s);
    add(Index::TEXT_QRCODE_DESCRIPTION,
        QStringLiteral("Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod "
                       "tempor incididunt ut labore et dolore magna aliqua. Ut enim ad minim "
                       "veniam, quis nostrud exercitation ullamco laboris nisi ut aliquip ex ea "
                       "commodo consequat.\n\nDuis aute irure dolor in reprehenderit in voluptate "
                       "velit esse cillum dolore eu fugiat nulla pariatur. Excepteur sint occaecat "
                       "cupidatat non proident, sunt in culpa qui officia deserunt mollit anim id "
                       "est laborum."));
    add(Index::LABEL_PHONE, u"Mobile"_s);
    add(Index::LABEL_QRCODE_TITLE, u"Dorv Login - So funktioniert's"_s);
    add(Index::LABEL_DASHBOARD_COINS_S2_SINGULAR, u"coin"_s);
    add(Index::LABEL_DASHBOARD_COINS_S2_PLURAL, u"coins"_s);
    add(Index::LABEL_PROMO_NAME_RUNNING, u"Aktuelle Aktion bis %s"_s);
    add(Index::LABEL_PROMO_NAME_FUTURE, u"Aktion ab %s - %s"_s);
    add(Index::GAME_ITEM_TETRIS_TITLE, u"Sushi Tetris"_s);
    add(Index::GAME_ITEM_MEMORY_TITLE, u"Sushi Memory"_s);
    add(Index::GAME_ITEM_TICTACTOE_TITLE, u"Tic Tac Toe"_s);
    add(Index::GAME_ITEM_CATCH_THE_MAKI_TITLE, u"Catch the Maki"_s);
    add(Index::GAME_ITEM_SUPER_PONG_TITLE, u"Super Pong"_s);
    add(Index::GAME_ITEM_CUBE_TITLE, u"Cube"_s);
    add(Index::GAME_ITEM_CRACK_THE_NUT_TITLE, u"Hit the Floor"_s);
    add(Index::PROMOTION_COINS, u"Coins"_s);
    // Entries that no id names and nothing looks up; kept so the tables stay whole.
    add(u"LABEL_DASHBOARD_COINS_BODY_S2_SINGULAR"_s, u"coin"_s);
    add(u"LABEL_DASHBOARD_COINS_BODY_S2_PLURAL"_s, u"coins"_s);
    add(u"DIALOG_ERROR_TITLE_LOGIN"_s, u"Sorry"_s);
}

void TextTable::addSharedEnglish() {
    add(Index::TEXT_HIGHSCORE_POINTS, u"%s Points"_s);
    add(Index::TEXT_HIGHSCORE_PLACE, u"%s Place"_s);
    add(Index::TEXT_SUPERPONG_ROUND, u"Round 1"_s);
    add(Index::LABEL_GAME_ROUND, u"Round"_s);
    add(Index::LABEL_DASHBOARD_COINS, u"You already have %s %s"_s);
    add(Index::LABEL_DASHBOARD_COINS_BODY, u"You need %s more for the next coupon!"_s);
    add(Index::LABEL_DASHBOARD_COUPONS, u"You have %s %s"_s);
    add(Index::LABEL_DASHBOARD_COUPONS_BODY, u"%s %s will expire soon!"_s);
    add(Index::LABEL_DASHBOARD_COUPONS_S2_SINGULAR, u"coupon"_s);
    add(Index::LABEL_DASHBOARD_COUPONS_S2_PLURAL, u"coupons"_s);
    add(Index::LABEL_DASHBOARD_COUPONS_BODY_S2_SINGULAR, u"coupon"_s);
    add(Index::LABEL_DASHBOARD_COUPONS_BODY_S2_PLURAL, u"coupons"_s);
    add(Index::PROMOTION_2FOR1, u"2 for 1"_s);
    add(Index::PROMOTION_FREE_DELIVERY, u"Free delivery"_s);
    add(Index::PROMOTION_COUPON, u"Coupon"_s);
    add(Index::PROMOTION_DAILYHIT, u"Daily hit"_s);
}

}  // namespace core
