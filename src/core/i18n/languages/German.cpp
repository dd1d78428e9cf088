#include "core/i18n/languages/German.h"

#include "core/i18n/Index.h"

namespace core {

German::German() {
    addCommon();
    add(Index::ACTION_ORDER, QStringLiteral("Bestellen"));
    add(Index::ACTION_INFO, QStringLiteral("Information"));
    add(Index::ACTION_BROWSER_FAVORITES, QStringLiteral("Web Browser"));
    add(Index::ACTION_ENTERTAINMENT, QStringLiteral("Spiele"));
    add(Index::ACTION_CHAT, QStringLiteral("Chat Roulette"));
    add(Index::ACTION_PAY, QStringLiteral("Bezahlen"));
    add(Index::ACTION_LOGIN, QStringLiteral("Login"));
    add(Index::ACTION_LOCATIONS, QStringLiteral("Korvel’s Standorte"));
    add(Index::ACTION_PLATE_PRICES, QStringLiteral("Tellerpreise"));

    add(Index::BTN_CALL_SERVICE, QStringLiteral("Service rufen"));
    add(Index::BTN_CANCEL_SERVICE, QStringLiteral("Wir sind auf dem Weg"));
    add(Index::BTN_ORDER, QStringLiteral("bestellen"));
    add(Index::BTN_SEND, QStringLiteral("abschicken"));
    add(Index::BTN_CANCEL, QStringLiteral("abbrechen"));
    add(Index::BTN_START, QStringLiteral("Spiel starten"));
    add(Index::BTN_HIGHSCORE, QStringLiteral("Highscore"));
    add(Index::BTN_PLACE_ORDER, QStringLiteral("bestellen für CHF %s"));
    add(Index::BTN_GUARANTEE, QStringLiteral("Garantie"));
    add(Index::BTN_PLATE_PRICES, QStringLiteral("Tellerpreise"));
    add(Index::BTN_ABOUT, QStringLiteral("Über uns"));
    add(Index::BTN_REPLAY, QStringLiteral("Nochmals spielen"));
    add(Index::BTN_SAVE_HIGHSCORE, QStringLiteral("Highscore speichern"));

    add(Index::TEXT_HIGHSCORE_FORM_TITLE, QStringLiteral("Gratulation!"));
    add(Index::TEXT_HIGHSCORE_FORM_BODY,
        QStringLiteral("Stark gespielt!\nMit %s schaffst du es auf den %s der Highscore-Liste."));
    add(Index::TEXT_HIGHSCORE_POINTS, QStringLiteral("%s Punkten"));
    add(Index::TEXT_HIGHSCORE_PLACE, QStringLiteral("%s Platz"));
    add(Index::TEXT_GAMEOVER_BODY,
        QStringLiteral("Für die Highscore-Liste hat es diesmal leider nicht gereicht. "
                       "Probier es gleich noch einmal!"));
    add(Index::TEXT_GAMEINTRO_TETRIS,
        QStringLiteral("Sushi fallen von oben ins Spielfeld. Drehe und verschiebe sie so, dass "
                       "volle Reihen entstehen.\n\nJede volle Reihe verschwindet und bringt dir "
                       "Punkte. Das Spiel ist vorbei, wenn der Stapel oben ankommt."));
    add(Index::TEXT_GAMEINTRO_MEMORY,
        QStringLiteral("Alle Karten liegen verdeckt auf dem Tisch. Decke jeweils zwei auf und "
                       "finde die passenden Sushi-Paare.\n\nJe weniger Versuche du brauchst, "
                       "desto mehr Punkte bekommst du."));
    add(Index::TEXT_GAMEINTRO_TICTACTOE,
        QStringLiteral("Spiele Tic Tac Toe gegen den Computer: Du setzt das X und beginnst jede "
                       "Runde.\n\nBringe drei Zeichen in eine Reihe. Ein Sieg bringt 500 Punkte, "
                       "ein Unentschieden 100. Eine verlorene Runde kostet ein Leben – zehn "
                       "Runden, drei Leben."));
    add(Index::TEXT_GAMEINTRO_CATCH_THE_MAKI,
        QStringLiteral("Makis fallen vom Himmel! Tippe unten auf den Bildschirm, um die Schale "
                       "mit Sojasauce dorthin zu schieben, und fange so viele Makis wie "
                       "möglich.\n\nDrei Levels, jedes schneller als das vorige. Beim vierten "
                       "verpassten Maki ist das Spiel vorbei."));
    add(Index::TEXT_GAMEINTRO_SUPER_PONG,
        QStringLiteral("Führe deinen Schläger am rechten Rand mit dem Finger und schlage den Ball "
                       "zurück. Wer zuerst 5 Punkte hat, gewinnt die Runde.\n\nGewinnst du "
                       "Runde 1, wartet das Finale mit zwei Hindernissen. Gewinne es und werde "
                       "Champion!"));
    add(Index::TEXT_GAMEINTRO_CUBE,
        QStringLiteral("Rolle den Würfel mit den Pfeilen über die Teller. Jeder Teller, den du "
                       "verlässt, verschwindet – blaue erst beim zweiten Mal.\n\nSind alle Teller "
                       "weg, versenke den Würfel im Ziel. Jeder Zug und jedes gelöste Level "
                       "bringen Punkte."));
    add(Index::TEXT_GAMEINTRO_CRACK_THE_NUT,
        QStringLiteral("Schau genau hin: Einige Felder leuchten nacheinander auf und werden dann "
                       "wieder dunkel.\n\nTippe alle aufgeleuchteten Felder an, die Reihenfolge "
                       "ist egal. Jedes Level hat mehr Felder – ein falscher Tipp beendet das "
                       "Spiel."));
    add(Index::TEXT_PLAYER_IDENTITY, QStringLiteral("Du"));
    add(Index::TEXT_SUPERPONG_ROUND, QStringLiteral("Runde 1"));
    add(Index::TEXT_SUPERPONG_FINAL, QStringLiteral("Das Finale"));
    add(Index::TEXT_SUPERPONG_POINT_WON, QStringLiteral("gewinnst den Punkt!"));
    add(Index::TEXT_SUPERPONG_POINT_WON_ALT, QStringLiteral("gewinnt den Punkt!"));
    add(Index::TEXT_SUPERPONG_WINNER, QStringLiteral("gewinnst!"));
    add(Index::TEXT_SUPERPONG_WINNER_ALT, QStringLiteral("gewinnt!"));
    add(Index::TEXT_SUPERPONG_ROUND_WINNER, QStringLiteral("gewinnst diese Runde!"));
    add(Index::TEXT_SUPERPONG_ROUND_WINNER_ALT, QStringLiteral("gewinnt diese Runde!"));
    add(Index::TEXT_SUPERPONG_FINALE_WINNER, QStringLiteral("gewinnst das Finale!"));
    add(Index::TEXT_SUPERPONG_FINALE_WINNER_ALT, QStringLiteral("gewinnt das Finale!"));
    add(Index::TEXT_SUPERPONG_CHAMPION, QStringLiteral("Du bist der Champion!"));

    add(Index::LABEL_USERNAME, QStringLiteral("Benutzername"));
    add(Index::LABEL_GAME_SCORE, QStringLiteral("Punkte"));
    add(Index::LABEL_GAME_LIFE, QStringLiteral("Leben"));
    add(Index::LABEL_GAME_ROUND, QStringLiteral("Runde"));
    add(Index::LABEL_GAME_LEVEL, QStringLiteral("Level"));
    add(Index::LABEL_GAME_TIME, QStringLiteral("Zeit"));
    add(Index::LABEL_LOADING_PRODUCTS, QStringLiteral("Produkte werden geladen…"));
    add(Index::LABEL_LOADING_ASSETS, QStringLiteral("Bilder werden geladen…"));
    add(Index::LABEL_LOADING_MVX, QStringLiteral("Einen Moment…"));
    add(Index::LABEL_TITLE_DESCRIPTION, QStringLiteral("Beschreibung"));
    add(Index::LABEL_TITLE_UNIT, QStringLiteral("Menge pro Portion"));
    add(Index::LABEL_TITLE_SERVING, QStringLiteral("Portionen"));
    add(Index::LABEL_TITLE_PRICE, QStringLiteral("Preis"));
    add(Index::LABEL_PAGETITLE_GUARANTEE, QStringLiteral("Unsere Garantie"));
    add(Index::LABEL_LIST_EMPTY, QStringLiteral("Es sind noch keine Highscores vorhanden."));
    add(Index::LABEL_TOAST_MASTERDATA, QStringLiteral("Produkte wurden aktualisiert…"));
    add(Index::LABEL_TOAST_HIGHSCORES, QStringLiteral("Dein Highscore wurde gespeichert"));
    add(Index::LABEL_TOAST_ORDER_SAVED, QStringLiteral("Die Bestellung wurde aufgegeben"));
    add(Index::LABEL_PLACE_ORDER, QStringLiteral("Bestellung wird aufgegeben"));
    add(Index::LABEL_PLACED_ORDER, QStringLiteral("Bestellt"));
    add(Index::LABEL_NAVIGATION_REQUEST_BILL,
        QStringLiteral("Wünschst du die Rechnung oder hast du eine Frage?\n"
                       "Gerne stehen wir dir zur Verfügung."));
    add(Index::LABEL_PRODUCT_UNAVAILABLE, QStringLiteral("Zur Zeit leider nicht erhältlich."));
    add(Index::LABEL_NO_CONTENT, QStringLiteral("Inhalt kann leider nicht angezeigt werden."));
    add(Index::LABEL_DASHBOARD_COINS, QStringLiteral("Du hast bereits %s %s"));
    add(Index::LABEL_DASHBOARD_COINS_BODY,
        QStringLiteral("Du brauchst noch %s für den nächsten Gutschein!"));
    add(Index::LABEL_DASHBOARD_COUPONS, QStringLiteral("Du hast %s %s"));
    add(Index::LABEL_DASHBOARD_COUPONS_BODY, QStringLiteral("%s %s %s bald ab!"));
    add(Index::LABEL_DASHBOARD_COUPONS_S2_SINGULAR, QStringLiteral("Gutschein"));
    add(Index::LABEL_DASHBOARD_COUPONS_S2_PLURAL, QStringLiteral("Gutscheine"));
    add(Index::LABEL_DASHBOARD_COUPONS_BODY_S2_SINGULAR, QStringLiteral("Gutschein"));
    add(Index::LABEL_DASHBOARD_COUPONS_BODY_S2_PLURAL, QStringLiteral("Gutscheine"));
    add(Index::LABEL_DASHBOARD_COUPONS_BODY_S3_SINGULAR, QStringLiteral("läuft"));
    add(Index::LABEL_DASHBOARD_COUPONS_BODY_S3_PLURAL, QStringLiteral("laufen"));

    add(Index::DIALOG_ERROR_TITLE, QStringLiteral("Achtung"));
    add(Index::DIALOG_ERROR_API_MASTERDATA,
        QStringLiteral("Produkte konnten nicht geladen werden."));
    add(Index::DIALOG_ERROR_API_HIGHSCORES,
        QStringLiteral("Highscores konnten nicht geladen werden. Probiere es noch einmal in ein "
                       "paar Sekunden"));
    add(Index::DIALOG_ERROR_API_PLATE,
        QStringLiteral("Teller konnten nicht geladen werden.  Probiere es noch einmal in ein paar "
                       "Sekunden"));
    add(Index::DIALOG_ERROR_API_LOGIN,
        QStringLiteral("Daten konnten nicht geladen werden. Probiere es noch einmal in ein paar "
                       "Sekunden"));
    add(Index::DIALOG_ERROR_API_FAVORITES,
        QStringLiteral("Favoriten konnten nicht geladen werden. Probiere es noch einmal in ein "
                       "paar Sekunden"));
    add(Index::DIALOG_ERROR_API_PRODUCT_IDENTIFICATION,
        QStringLiteral("Das Produkt konnte nicht identifiziert werden. Probiere es noch einmal in "
                       "ein paar Sekunden"));
    add(Index::DIALOG_ERROR_API_PRODUCT_ORDER,
        QStringLiteral("Deine Bestellung konnte nicht abgeschickt werden. Probiere es noch einmal "
                       "in ein paar Sekunden"));
    add(Index::DIALOG_ERROR_API_LOADING,
        QStringLiteral("Ladefehler - Probiere es noch einmal in ein paar Sekunden."));

    add(Index::PROMOTION_2FOR1, QStringLiteral("2 für 1"));
    add(Index::PROMOTION_FREE_DELIVERY, QStringLiteral("Gratislieferung"));
    add(Index::PROMOTION_COUPON, QStringLiteral("Gutschein"));
    add(Index::PROMOTION_DAILYHIT, QStringLiteral("Tageshit"));
}

}  // namespace core
