/*
 * Fills a text table with the English wording while the object is being constructed. L::makeTable
 * creates one when the language becomes LanguageEnum::EN, and L::lookup then reads texts from it
 * by id. Two shared steps run first, followed by this table's own entries. Their keys are Index
 * members, so a mistyped id fails to compile. A "%s" marks where L::lookup puts the next argument,
 * so the number and order of these marks must fit what callers pass.
 */
#include "core/i18n/languages/English.h"

#include "core/i18n/Index.h"

using namespace Qt::StringLiterals;

namespace core {

English::English() {
    addCommon();
    // French runs this same step, so wording that should show only in English belongs among the
    // entries below.
    addSharedEnglish();
    add(Index::ACTION_ORDER, u"Order"_s);
    add(Index::ACTION_INFO, u"Information"_s);
    add(Index::ACTION_BROWSER_FAVORITES, u"Web browser"_s);
    add(Index::ACTION_ENTERTAINMENT, u"Games"_s);
    add(Index::ACTION_CHAT, u"Chat roulette"_s);
    add(Index::ACTION_PAY, u"Payment"_s);
    add(Index::ACTION_LOGIN, u"Login"_s);
    // The curly apostrophe, like the one-character ellipsis in the loading labels, is not ASCII,
    // so the source has to be compiled as UTF-8 for these literals to come out right.
    add(Index::ACTION_LOCATIONS, u"Korvel’s locations"_s);
    add(Index::ACTION_PLATE_PRICES, u"Meal prices"_s);

    add(Index::BTN_CALL_SERVICE, u"Call service"_s);
    // The wording tells the guest that help is coming; it does not name the cancelling that the id
    // speaks of.
    add(Index::BTN_CANCEL_SERVICE, u"We're on the way"_s);
    add(Index::BTN_ORDER, u"order"_s);
    add(Index::BTN_SEND, u"send"_s);
    add(Index::BTN_CANCEL, u"cancel"_s);
    add(Index::BTN_START, u"Start game"_s);
    add(Index::BTN_HIGHSCORE, u"Highscore"_s);
    // The currency is part of the text, so the argument is the bare amount: "12.50" gives "Order
    // for CHF 12.50".
    add(Index::BTN_PLACE_ORDER, u"Order for CHF %s"_s);
    add(Index::BTN_GUARANTEE, u"Guarantee"_s);
    // Same wording as ACTION_PLATE_PRICES but a separate entry, so a change to one does not reach
    // the other.
    add(Index::BTN_PLATE_PRICES, u"Meal prices"_s);
    add(Index::BTN_ABOUT, u"About us"_s);
    add(Index::BTN_REPLAY, u"Play again"_s);
    add(Index::BTN_SAVE_HIGHSCORE, u"Save highscore"_s);

    add(Index::TEXT_HIGHSCORE_FORM_TITLE, u"Congratulations!"_s);
    // The first argument is the score and the second the rank, each with its noun: "300 points"
    // and "2nd place" give "With 300 points you take the 2nd place in the highscore list." Swapped
    // arguments would still fill in, but read wrongly.
    add(Index::TEXT_HIGHSCORE_FORM_BODY,
        u"Great game!\nWith %s you take the %s in the highscore list."_s);
    // The compiler joins adjacent pieces with nothing in between, so the space at the end of a
    // piece is what separates the words. The same holds for the split texts below.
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
    // The 500 and 100 points, ten rounds and three lives are plain words in the text, with no "%s"
    // to fill. If the game's rules change, this text has to be edited by hand.
    add(Index::TEXT_GAMEINTRO_TICTACTOE,
        QStringLiteral("Play Tic Tac Toe against the computer: you place the X and start every "
                       "round.\n\nGet three in a row. A win earns 500 points, a draw 100. A lost "
                       "round costs a life – ten rounds, three lives."));
    add(Index::TEXT_GAMEINTRO_CATCH_THE_MAKI,
        QStringLiteral("Makis are falling from the sky! Tap the bottom of the screen to move the "
                       "bowl of soy sauce there and catch as many makis as you can.\n\nThree "
                       "levels, each faster than the one before. The fourth missed maki ends the "
                       "game."));
    // The 5 points for a round are likewise fixed in the wording.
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
    // The "won" texts below start with the verb and so need a player's name in front; with this
    // one they read "You won the point!".
    add(Index::TEXT_PLAYER_IDENTITY, u"You"_s);
    add(Index::TEXT_SUPERPONG_FINAL, u"The Final"_s);
    // English has one text for the guest and the opponent.
    add(Index::TEXT_SUPERPONG_POINT_WON, u"won the point!"_s);
    add(Index::TEXT_SUPERPONG_POINT_WON_ALT, u"won the point!"_s);
    add(Index::TEXT_SUPERPONG_WINNER, u"won this time!"_s);
    add(Index::TEXT_SUPERPONG_WINNER_ALT, u"won this time!"_s);
    add(Index::TEXT_SUPERPONG_ROUND_WINNER, u"won the round!"_s);
    add(Index::TEXT_SUPERPONG_ROUND_WINNER_ALT, u"won the round!"_s);
    add(Index::TEXT_SUPERPONG_FINALE_WINNER, u"won the Final!"_s);
    add(Index::TEXT_SUPERPONG_FINALE_WINNER_ALT, u"won the Final!"_s);
    // A whole sentence of its own, unlike the "won" texts, and without an ALT partner.
    add(Index::TEXT_SUPERPONG_CHAMPION, u"You are the champion!"_s);

    add(Index::LABEL_USERNAME, u"Username"_s);
    add(Index::LABEL_GAME_SCORE, u"Points"_s);
    add(Index::LABEL_GAME_LIFE, u"Lives"_s);
    add(Index::LABEL_GAME_LEVEL, u"Level"_s);
    add(Index::LABEL_GAME_TIME, u"Time"_s);
    add(Index::LABEL_LOADING_PRODUCTS, u"Loading products…"_s);
    add(Index::LABEL_LOADING_ASSETS, u"Loading pictures…"_s);
    add(Index::LABEL_LOADING_MVX, u"One moment…"_s);
    add(Index::LABEL_TITLE_DESCRIPTION, u"Description"_s);
    add(Index::LABEL_TITLE_UNIT, u"Quantity per serving"_s);
    add(Index::LABEL_TITLE_SERVING, u"Servings"_s);
    add(Index::LABEL_TITLE_PRICE, u"Price"_s);
    add(Index::LABEL_PAGETITLE_GUARANTEE, u"Our guarantee"_s);
    // The id sounds general, but the wording speaks of highscores, so it does not suit other empty
    // lists.
    add(Index::LABEL_LIST_EMPTY, u"There are no highscores yet."_s);
    add(Index::LABEL_TOAST_MASTERDATA, u"Products have been updated…"_s);
    add(Index::LABEL_TOAST_HIGHSCORES, u"Your highscore has been saved"_s);
    add(Index::LABEL_TOAST_ORDER_SAVED, u"Your order has been placed"_s);
    add(Index::LABEL_PLACE_ORDER, u"Placing your order"_s);
    add(Index::LABEL_PLACED_ORDER, u"Ordered"_s);
    add(Index::LABEL_NAVIGATION_REQUEST_BILL,
        QStringLiteral("Would you like the bill or do you have a question?\n"
                       "We are happy to help."));
    add(Index::LABEL_PRODUCT_UNAVAILABLE, u"Currently not available."_s);
    add(Index::LABEL_NO_CONTENT, u"Sorry, this content cannot be shown."_s);

    add(Index::DIALOG_ERROR_TITLE, u"Attention"_s);
    // The one API error here that does not ask the guest to try again.
    add(Index::DIALOG_ERROR_API_MASTERDATA, u"Products could not be loaded."_s);
    // None of the error texts has a "%s", so an argument such as an error code would be dropped by
    // L::lookup rather than shown.
    add(Index::DIALOG_ERROR_API_HIGHSCORES,
        u"Highscores could not be loaded. Try again in a couple of seconds"_s);
    add(Index::DIALOG_ERROR_API_PLATE,
        u"Plates could not be loaded.  Try again in a couple of seconds"_s);
    add(Index::DIALOG_ERROR_API_LOGIN,
        u"Data could not be loaded. Try again in a couple of seconds"_s);
    add(Index::DIALOG_ERROR_API_FAVORITES,
        u"Favourites could not be loaded. Try again in a couple of seconds"_s);
    add(Index::DIALOG_ERROR_API_PRODUCT_IDENTIFICATION,
        u"The product could not be identified. Try again in a couple of seconds"_s);
    add(Index::DIALOG_ERROR_API_PRODUCT_ORDER,
        u"Your order could not be sent. Try again in a couple of seconds"_s);
    add(Index::DIALOG_ERROR_API_LOADING, u"Ladefehler - Try again in a couple of seconds."_s);
}

}  // namespace core
