#include "core/i18n/languages/TextTable.h"

#include "core/i18n/Index.h"

namespace core {

void TextTable::addCommon() {
    add(Index::ACTION_MY_KORVELS, QStringLiteral("My Korvel's"));
    add(Index::ACTION_GUARANTY, QStringLiteral("Korvel’s Guaranty"));
    add(Index::ACTION_BRISAL, QStringLiteral("Brisal"));
    add(Index::DEMO, QStringLiteral("Action"));
    add(Index::BTN_BRISAL, QStringLiteral("Brisal"));
    add(Index::TEXT_GAMEOVER_TITLE, QStringLiteral("Game Over"));
    add(Index::TEXT_SUPERPONG_GAME_OVER, QStringLiteral("Game Over!"));
    add(Index::TEXT_QRCODE_DESCRIPTION,
        QStringLiteral("Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod "
                       "tempor incididunt ut labore et dolore magna aliqua. Ut enim ad minim "
                       "veniam, quis nostrud exercitation ullamco laboris nisi ut aliquip ex ea "
                       "commodo consequat.\n\nDuis aute irure dolor in reprehenderit in voluptate "
                       "velit esse cillum dolore eu fugiat nulla pariatur. Excepteur sint occaecat "
                       "cupidatat non proident, sunt in culpa qui officia deserunt mollit anim id "
                       "est laborum."));
    add(Index::LABEL_PHONE, QStringLiteral("Mobile"));
    add(Index::LABEL_QRCODE_TITLE, QStringLiteral("Dorv Login - So funktioniert's"));
    add(Index::LABEL_DASHBOARD_COINS_S2_SINGULAR, QStringLiteral("coin"));
    add(Index::LABEL_DASHBOARD_COINS_S2_PLURAL, QStringLiteral("coins"));
    add(Index::LABEL_PROMO_NAME_RUNNING, QStringLiteral("Aktuelle Aktion bis %s"));
    add(Index::LABEL_PROMO_NAME_FUTURE, QStringLiteral("Aktion ab %s - %s"));
    add(Index::GAME_ITEM_TETRIS_TITLE, QStringLiteral("Sushi Tetris"));
    add(Index::GAME_ITEM_MEMORY_TITLE, QStringLiteral("Sushi Memory"));
    add(Index::GAME_ITEM_TICTACTOE_TITLE, QStringLiteral("Tic Tac Toe"));
    add(Index::GAME_ITEM_CATCH_THE_MAKI_TITLE, QStringLiteral("Catch the Maki"));
    add(Index::GAME_ITEM_SUPER_PONG_TITLE, QStringLiteral("Super Pong"));
    add(Index::GAME_ITEM_CUBE_TITLE, QStringLiteral("Cube"));
    add(Index::GAME_ITEM_CRACK_THE_NUT_TITLE, QStringLiteral("Hit the Floor"));
    add(Index::PROMOTION_COINS, QStringLiteral("Coins"));
    // Entries that no id names and nothing looks up; kept so the tables stay whole.
    add(QStringLiteral("LABEL_DASHBOARD_COINS_BODY_S2_SINGULAR"), QStringLiteral("coin"));
    add(QStringLiteral("LABEL_DASHBOARD_COINS_BODY_S2_PLURAL"), QStringLiteral("coins"));
    add(QStringLiteral("DIALOG_ERROR_TITLE_LOGIN"), QStringLiteral("Sorry"));
}

void TextTable::addSharedEnglish() {
    add(Index::TEXT_HIGHSCORE_POINTS, QStringLiteral("%s Points"));
    add(Index::TEXT_HIGHSCORE_PLACE, QStringLiteral("%s Place"));
    add(Index::TEXT_SUPERPONG_ROUND, QStringLiteral("Round 1"));
    add(Index::LABEL_GAME_ROUND, QStringLiteral("Round"));
    add(Index::LABEL_DASHBOARD_COINS, QStringLiteral("You already have %s %s"));
    add(Index::LABEL_DASHBOARD_COINS_BODY, QStringLiteral("You need %s more for the next coupon!"));
    add(Index::LABEL_DASHBOARD_COUPONS, QStringLiteral("You have %s %s"));
    add(Index::LABEL_DASHBOARD_COUPONS_BODY, QStringLiteral("%s %s will expire soon!"));
    add(Index::LABEL_DASHBOARD_COUPONS_S2_SINGULAR, QStringLiteral("coupon"));
    add(Index::LABEL_DASHBOARD_COUPONS_S2_PLURAL, QStringLiteral("coupons"));
    add(Index::LABEL_DASHBOARD_COUPONS_BODY_S2_SINGULAR, QStringLiteral("coupon"));
    add(Index::LABEL_DASHBOARD_COUPONS_BODY_S2_PLURAL, QStringLiteral("coupons"));
    add(Index::PROMOTION_2FOR1, QStringLiteral("2 for 1"));
    add(Index::PROMOTION_FREE_DELIVERY, QStringLiteral("Free delivery"));
    add(Index::PROMOTION_COUPON, QStringLiteral("Coupon"));
    add(Index::PROMOTION_DAILYHIT, QStringLiteral("Daily hit"));
}

}  // namespace core
