#include "core/i18n/languages/English.h"

#include "core/i18n/Index.h"

namespace core {

English::English() {
    addCommon();
    addSharedEnglish();
    add(Index::ACTION_ORDER, QStringLiteral("Order"));
    add(Index::ACTION_INFO, QStringLiteral("Information"));
    add(Index::ACTION_BROWSER_FAVORITES, QStringLiteral("Web browser"));
    add(Index::ACTION_ENTERTAINMENT, QStringLiteral("Games"));
    add(Index::ACTION_CHAT, QStringLiteral("Chat roulette"));
    add(Index::ACTION_PAY, QStringLiteral("Payment"));
    add(Index::ACTION_LOGIN, QStringLiteral("Login"));
    add(Index::ACTION_LOCATIONS, QStringLiteral("Korvel’s locations"));
    add(Index::ACTION_PLATE_PRICES, QStringLiteral("Meal prices"));

    add(Index::BTN_CALL_SERVICE, QStringLiteral("Call service"));
    add(Index::BTN_CANCEL_SERVICE, QStringLiteral("We're on the way"));
    add(Index::BTN_ORDER, QStringLiteral("order"));
    add(Index::BTN_SEND, QStringLiteral("send"));
    add(Index::BTN_CANCEL, QStringLiteral("cancel"));
    add(Index::BTN_START, QStringLiteral("Start game"));
    add(Index::BTN_HIGHSCORE, QStringLiteral("Highscore"));
    add(Index::BTN_PLACE_ORDER, QStringLiteral("Order for CHF %s"));
    add(Index::BTN_GUARANTEE, QStringLiteral("Guarantee"));
    add(Index::BTN_PLATE_PRICES, QStringLiteral("Meal prices"));
    add(Index::BTN_ABOUT, QStringLiteral("About us"));
    add(Index::BTN_REPLAY, QStringLiteral("Play again"));
    add(Index::BTN_SAVE_HIGHSCORE, QStringLiteral("Save highscore"));

    add(Index::TEXT_HIGHSCORE_FORM_TITLE, QStringLiteral("Congratulations!"));
    add(Index::TEXT_HIGHSCORE_FORM_BODY,
        QStringLiteral("Great game!\nWith %s you take the %s in the highscore list."));
    add(Index::TEXT_GAMEOVER_BODY,
        QStringLiteral("Your score did not make it into the highscore list this time. "
                       "Give it another go right away!"));
    add(Index::TEXT_GAMEINTRO_TETRIS,
        QStringLiteral("Sushi drop into the field from above. Turn and shift them so that they "
                       "fill whole rows.\n\nEvery full row disappears and earns you points. The "
                       "game is over when the pile reaches the top."));
    add(Index::TEXT_GAMEINTRO_MEMORY,
        QStringLiteral("All cards lie face down on the table. Turn over two at a time and find "
                       "the matching sushi pairs.\n\nThe fewer tries you need, the more points "
                       "you get."));
    add(Index::TEXT_GAMEINTRO_TICTACTOE,
        QStringLiteral("Play Tic Tac Toe against the computer: you place the X and start every "
                       "round.\n\nGet three in a row. A win earns 500 points, a draw 100. A lost "
                       "round costs a life – ten rounds, three lives."));
    add(Index::TEXT_GAMEINTRO_CATCH_THE_MAKI,
        QStringLiteral("Makis are falling from the sky! Tap the bottom of the screen to move the "
                       "bowl of soy sauce there and catch as many makis as you can.\n\nThree "
                       "levels, each faster than the one before. The fourth missed maki ends the "
                       "game."));
    add(Index::TEXT_GAMEINTRO_SUPER_PONG,
        QStringLiteral("Steer your paddle on the right edge with your finger and hit the ball "
                       "back. The first to score 5 points wins the round.\n\nWin round 1 and the "
                       "final awaits you with two barriers. Win it and become the champion!"));
    add(Index::TEXT_GAMEINTRO_CUBE,
        QStringLiteral("Roll the cube across the plates with the arrows. Every plate you leave "
                       "disappears – blue ones only the second time.\n\nOnce all plates are gone, "
                       "sink the cube into the target. Every move and every solved level earns "
                       "points."));
    add(Index::TEXT_GAMEINTRO_CRACK_THE_NUT,
        QStringLiteral("Watch closely: some squares light up one after another and then go dark "
                       "again.\n\nTap all the squares that lit up, in any order. Every level has "
                       "more squares – one wrong tap ends the game."));
    add(Index::TEXT_PLAYER_IDENTITY, QStringLiteral("You"));
    add(Index::TEXT_SUPERPONG_FINAL, QStringLiteral("The Final"));
    // English has one text for the guest and the opponent.
    add(Index::TEXT_SUPERPONG_POINT_WON, QStringLiteral("won the point!"));
    add(Index::TEXT_SUPERPONG_POINT_WON_ALT, QStringLiteral("won the point!"));
    add(Index::TEXT_SUPERPONG_WINNER, QStringLiteral("won this time!"));
    add(Index::TEXT_SUPERPONG_WINNER_ALT, QStringLiteral("won this time!"));
    add(Index::TEXT_SUPERPONG_ROUND_WINNER, QStringLiteral("won the round!"));
    add(Index::TEXT_SUPERPONG_ROUND_WINNER_ALT, QStringLiteral("won the round!"));
    add(Index::TEXT_SUPERPONG_FINALE_WINNER, QStringLiteral("won the Final!"));
    add(Index::TEXT_SUPERPONG_FINALE_WINNER_ALT, QStringLiteral("won the Final!"));
    add(Index::TEXT_SUPERPONG_CHAMPION, QStringLiteral("You are the champion!"));

    add(Index::LABEL_USERNAME, QStringLiteral("Username"));
    add(Index::LABEL_GAME_SCORE, QStringLiteral("Points"));
    add(Index::LABEL_GAME_LIFE, QStringLiteral("Lives"));
    add(Index::LABEL_GAME_LEVEL, QStringLiteral("Level"));
    add(Index::LABEL_GAME_TIME, QStringLiteral("Time"));
    add(Index::LABEL_LOADING_PRODUCTS, QStringLiteral("Loading products…"));
    add(Index::LABEL_LOADING_ASSETS, QStringLiteral("Loading pictures…"));
    add(Index::LABEL_LOADING_MVX, QStringLiteral("One moment…"));
    add(Index::LABEL_TITLE_DESCRIPTION, QStringLiteral("Description"));
    add(Index::LABEL_TITLE_UNIT, QStringLiteral("Quantity per serving"));
    add(Index::LABEL_TITLE_SERVING, QStringLiteral("Servings"));
    add(Index::LABEL_TITLE_PRICE, QStringLiteral("Price"));
    add(Index::LABEL_PAGETITLE_GUARANTEE, QStringLiteral("Our guarantee"));
    add(Index::LABEL_LIST_EMPTY, QStringLiteral("There are no highscores yet."));
    add(Index::LABEL_TOAST_MASTERDATA, QStringLiteral("Products have been updated…"));
    add(Index::LABEL_TOAST_HIGHSCORES, QStringLiteral("Your highscore has been saved"));
    add(Index::LABEL_TOAST_ORDER_SAVED, QStringLiteral("Your order has been placed"));
    add(Index::LABEL_PLACE_ORDER, QStringLiteral("Placing your order"));
    add(Index::LABEL_PLACED_ORDER, QStringLiteral("Ordered"));
    add(Index::LABEL_NAVIGATION_REQUEST_BILL,
        QStringLiteral("Would you like the bill or do you have a question?\n"
                       "We are happy to help."));
    add(Index::LABEL_PRODUCT_UNAVAILABLE, QStringLiteral("Currently not available."));
    add(Index::LABEL_NO_CONTENT, QStringLiteral("Sorry, this content cannot be shown."));

    add(Index::DIALOG_ERROR_TITLE, QStringLiteral("Attention"));
    add(Index::DIALOG_ERROR_API_MASTERDATA, QStringLiteral("Products could not be loaded."));
    add(Index::DIALOG_ERROR_API_HIGHSCORES,
        QStringLiteral("Highscores could not be loaded. Try again in a couple of seconds"));
    add(Index::DIALOG_ERROR_API_PLATE,
        QStringLiteral("Plates could not be loaded.  Try again in a couple of seconds"));
    add(Index::DIALOG_ERROR_API_LOGIN,
        QStringLiteral("Data could not be loaded. Try again in a couple of seconds"));
    add(Index::DIALOG_ERROR_API_FAVORITES,
        QStringLiteral("Favourites could not be loaded. Try again in a couple of seconds"));
    add(Index::DIALOG_ERROR_API_PRODUCT_IDENTIFICATION,
        QStringLiteral("The product could not be identified. Try again in a couple of seconds"));
    add(Index::DIALOG_ERROR_API_PRODUCT_ORDER,
        QStringLiteral("Your order could not be sent. Try again in a couple of seconds"));
    add(Index::DIALOG_ERROR_API_LOADING,
        QStringLiteral("Ladefehler - Try again in a couple of seconds."));
}

}  // namespace core
