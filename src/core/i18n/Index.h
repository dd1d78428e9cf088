/*
 * Keeps the set of text ids in one X-macro, DORV_TEXT_IDS, which takes another macro and applies
 * it to each id. Index expands it here into one static QString per id, and Index::all() expands it
 * again into a list of the same names, so members and list cannot drift apart. The language tables
 * use the members as keys, and L::lookup takes such a key to find the text in the current
 * language. Nothing here ties an id to a text: a new id compiles without any translation, and
 * L::lookup throws only once that id is asked for.
 */
#pragma once

#include <QString>
#include <QStringList>

// Every text id, in families by prefix. An id's value is its own name, so it is
// both a name in code and the key into a text table.
#define DORV_TEXT_IDS(X)                        \
    X(ACTION_ORDER)                             \
    X(ACTION_INFO)                              \
    X(ACTION_BROWSER_FAVORITES)                 \
    X(ACTION_ENTERTAINMENT)                     \
    X(ACTION_CHAT)                              \
    X(ACTION_MY_KORVELS)                        \
    X(ACTION_PAY)                               \
    X(ACTION_LOGIN)                             \
    X(ACTION_CONFIG)                            \
    X(ACTION_GUARANTY)                          \
    X(ACTION_LOCATIONS)                         \
    X(ACTION_PLATE_PRICES)                      \
    X(ACTION_BRISAL)                            \
    X(DEMO)                                     \
    X(BTN_CALL_SERVICE)                         \
    X(BTN_CANCEL_SERVICE)                       \
    X(BTN_ORDER)                                \
    X(BTN_SEND)                                 \
    X(BTN_CANCEL)                               \
    X(BTN_START)                                \
    X(BTN_HIGHSCORE)                            \
    X(BTN_PLACE_ORDER)                          \
    X(BTN_GUARANTEE)                            \
    X(BTN_PLATE_PRICES)                         \
    X(BTN_BRISAL)                               \
    X(BTN_ABOUT)                                \
    X(BTN_REPLAY)                               \
    X(BTN_SAVE_HIGHSCORE)                       \
    X(TEXT_HIGHSCORE_FORM_TITLE)                \
    X(TEXT_HIGHSCORE_FORM_BODY)                 \
    X(TEXT_GUARANTEE_BODY)                      \
    X(TEXT_HIGHSCORE_POINTS)                    \
    X(TEXT_HIGHSCORE_PLACE)                     \
    X(TEXT_GAMEOVER_TITLE)                      \
    X(TEXT_GAMEOVER_BODY)                       \
    X(TEXT_GAMEINTRO_TETRIS)                    \
    X(TEXT_GAMEINTRO_MEMORY)                    \
    X(TEXT_GAMEINTRO_TICTACTOE)                 \
    X(TEXT_GAMEINTRO_CATCH_THE_MAKI)            \
    X(TEXT_GAMEINTRO_SUPER_PONG)                \
    X(TEXT_GAMEINTRO_CUBE)                      \
    X(TEXT_GAMEINTRO_CRACK_THE_NUT)             \
    X(TEXT_QRCODE_DESCRIPTION)                  \
    X(TEXT_PLAYER_IDENTITY)                     \
    X(TEXT_SUPERPONG_ROUND)                     \
    X(TEXT_SUPERPONG_FINAL)                     \
    X(TEXT_SUPERPONG_POINT_WON)                 \
    X(TEXT_SUPERPONG_POINT_WON_ALT)             \
    X(TEXT_SUPERPONG_WINNER)                    \
    X(TEXT_SUPERPONG_WINNER_ALT)                \
    X(TEXT_SUPERPONG_ROUND_WINNER)              \
    X(TEXT_SUPERPONG_ROUND_WINNER_ALT)          \
    X(TEXT_SUPERPONG_GAME_OVER)                 \
    X(TEXT_SUPERPONG_FINALE_WINNER)             \
    X(TEXT_SUPERPONG_FINALE_WINNER_ALT)         \
    X(TEXT_SUPERPONG_CHAMPION)                  \
    X(LABEL_USERNAME)                           \
    X(LABEL_PHONE)                              \
    X(LABEL_GAME_SCORE)                         \
    X(LABEL_GAME_LIFE)                          \
    X(LABEL_GAME_ROUND)                         \
    X(LABEL_GAME_LEVEL)                         \
    X(LABEL_GAME_TIME)                          \
    X(LABEL_LOADING_PRODUCTS)                   \
    X(LABEL_LOADING_ASSETS)                     \
    X(LABEL_LOADING_MVX)                        \
    X(LABEL_TITLE_DESCRIPTION)                  \
    X(LABEL_TITLE_UNIT)                         \
    X(LABEL_TITLE_SERVING)                      \
    X(LABEL_TITLE_PRICE)                        \
    X(LABEL_PAGETITLE_GUARANTEE)                \
    X(LABEL_TITLE_QRCODE_INFO)                  \
    X(LABEL_LIST_EMPTY)                         \
    X(LABEL_TOAST_MASTERDATA)                   \
    X(LABEL_TOAST_HIGHSCORES)                   \
    X(LABEL_TOAST_ORDER_SAVED)                  \
    X(LABEL_PLACE_ORDER)                        \
    X(LABEL_PLACED_ORDER)                       \
    X(LABEL_NAVIGATION_REQUEST_BILL)            \
    X(LABEL_PRODUCT_UNAVAILABLE)                \
    X(LABEL_NO_CONTENT)                         \
    X(LABEL_QRCODE_TITLE)                       \
    X(LABEL_DASHBOARD_COINS)                    \
    X(LABEL_DASHBOARD_COINS_BODY)               \
    X(LABEL_DASHBOARD_COUPONS)                  \
    X(LABEL_DASHBOARD_COUPONS_BODY)             \
    X(LABEL_DASHBOARD_COINS_S2_SINGULAR)        \
    X(LABEL_DASHBOARD_COINS_S2_PLURAL)          \
    X(LABEL_DASHBOARD_COUPONS_S2_SINGULAR)      \
    X(LABEL_DASHBOARD_COUPONS_S2_PLURAL)        \
    X(LABEL_DASHBOARD_COUPONS_BODY_S2_SINGULAR) \
    X(LABEL_DASHBOARD_COUPONS_BODY_S2_PLURAL)   \
    X(LABEL_DASHBOARD_COUPONS_BODY_S3_SINGULAR) \
    X(LABEL_DASHBOARD_COUPONS_BODY_S3_PLURAL)   \
    X(LABEL_PROMO_NAME_RUNNING)                 \
    X(LABEL_PROMO_NAME_FUTURE)                  \
    X(GAME_ITEM_TETRIS_TITLE)                   \
    X(GAME_ITEM_MEMORY_TITLE)                   \
    X(GAME_ITEM_TICTACTOE_TITLE)                \
    X(GAME_ITEM_CATCH_THE_MAKI_TITLE)           \
    X(GAME_ITEM_SUPER_PONG_TITLE)               \
    X(GAME_ITEM_CUBE_TITLE)                     \
    X(GAME_ITEM_CRACK_THE_NUT_TITLE)            \
    X(DIALOG_ERROR_TITLE)                       \
    X(DIALOG_ERROR_API_MASTERDATA)              \
    X(DIALOG_ERROR_API_HIGHSCORES)              \
    X(DIALOG_ERROR_API_PLATE)                   \
    X(DIALOG_ERROR_API_LOGIN)                   \
    X(DIALOG_ERROR_API_FAVORITES)               \
    X(DIALOG_ERROR_API_PRODUCT_IDENTIFICATION)  \
    X(DIALOG_ERROR_API_PRODUCT_ORDER)           \
    X(DIALOG_ERROR_API_LOADING)                 \
    X(PROMOTION_2FOR1)                          \
    X(PROMOTION_FREE_DELIVERY)                  \
    X(PROMOTION_COUPON)                         \
    X(PROMOTION_COINS)                          \
    X(PROMOTION_DAILYHIT)

namespace core {

// Adding an id means adding one X(...) entry to the list above; its member and its place in all()
// follow from that. Every entry but the last needs its trailing backslash, so an entry put after
// PROMOTION_DAILYHIT also needs one added to that line. A // comment inside the list would swallow
// the entries below it, because continued lines are joined before comments are removed.
class Index {
public:
// The # operator turns the id into a string, so X(BTN_SEND) becomes a member BTN_SEND whose value
// is "BTN_SEND"; renaming an entry therefore changes the key as well as the member. The semicolon
// belongs to this macro because the list puts no separator between its entries. Static inline lets
// the definitions stand in a header that many sources include without clashing at link time.
#define DORV_DECLARE_TEXT_ID(name) static inline const QString name = QStringLiteral(#name);
    // The ids become public members in list order. Each must be a valid C++ identifier and occur
    // once, since a repeated entry would declare the same member twice and fail to compile. The
    // helper macro is undefined right after use, while DORV_TEXT_IDS stays defined because the
    // source file of all() needs it.
    DORV_TEXT_IDS(DORV_DECLARE_TEXT_ID)
#undef DORV_DECLARE_TEXT_ID

    // Every id, in the order above.
    static const QStringList& all();
};

}  // namespace core
