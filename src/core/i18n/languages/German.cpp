#include "core/i18n/languages/German.h"

#include "core/i18n/Index.h"

using namespace Qt::StringLiterals;

namespace core {

German::German() {
    addCommon();
    add(Index::ACTION_ORDER, u"Bestellen"_s);
    add(Index::ACTION_INFO, u"Information"_s);
    add(Index::ACTION_BROWSER_FAVORITES, u"Web Browser"_s);
    add(Index::ACTION_ENTERTAINMENT, u"Spiele"_s);
    add(Index::ACTION_CHAT, u"Chat Roulette"_s);
    add(Index::ACTION_PAY, u"Bezahlen"_s);
    add(Index::ACTION_LOGIN, u"Login"_s);
    add(Index::ACTION_LOCATIONS, u"Korvel’s Standorte"_s);
    add(Index::ACTION_PLATE_PRICES, u"Tellerpreise"_s);

    add(Index::BTN_CALL_SERVICE, u"Service rufen"_s);
    add(Index::BTN_CANCEL_SERVICE, u"Wir sind auf dem Weg"_s);
    add(Index::BTN_ORDER, u"bestellen"_s);
    add(Index::BTN_SEND, u"abschicken"_s);
    add(Index::BTN_CANCEL, u"abbrechen"_s);
    add(Index::BTN_START, u"Spiel starten"_s);
    add(Index::BTN_HIGHSCORE, u"Highscore"_s);
    add(Index::BTN_PLACE_ORDER, u"bestellen für CHF %s"_s);
    add(Index::BTN_GUARANTEE, u"Garantie"_s);
    add(Index::BTN_PLATE_PRICES, u"Tellerpreise"_s);
    add(Index::BTN_ABOUT, u"Über uns"_s);
    add(Index::BTN_REPLAY, u"Nochmals spielen"_s);
    add(Index::BTN_SAVE_HIGHSCORE, u"Highscore speichern"_s);

    add(Index::TEXT_HIGHSCORE_FORM_TITLE, u"Gratulation!"_s);
    add(Index::TEXT_HIGHSCORE_FORM_BODY,
        u"Stark gespielt!\nMit %s schaffst du es auf den %s der Highscore-Liste."_s);
    add(Index::TEXT_HIGHSCORE_POINTS, u"%s Punkten"_s);
    add(Index::TEXT_HIGHSCORE_PLACE, u"%s Platz"_s);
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
    add(Index::TEXT_PLAYER_IDENTITY, u"Du"_s);
    add(Index::TEXT_SUPERPONG_ROUND, u"Runde 1"_s);
    add(Index::TEXT_SUPERPONG_FINAL, u"Das Finale"_s);
    add(Index::TEXT_SUPERPONG_POINT_WON, u"gewinnst den Punkt!"_s);
    add(Index::TEXT_SUPERPONG_POINT_WON_ALT, u"gewinnt den Punkt!"_s);
    add(Index::TEXT_SUPERPONG_WINNER, u"gewinnst!"_s);
    add(Index::TEXT_SUPERPONG_WINNER_ALT, u"gewinnt!"_s);
    add(Index::TEXT_SUPERPONG_ROUND_WINNER, u"gewinnst diese Runde!"_s);
    add(Index::TEXT_SUPERPONG_ROUND_WINNER_ALT, u"gewinnt diese Runde!"_s);
    add(Index::TEXT_SUPERPONG_FINALE_WINNER, u"gewinnst das Finale!"_s);
    add(Index::TEXT_SUPERPONG_FINALE_WINNER_ALT, u"gewinnt das Finale!"_s);
    add(Index::TEXT_SUPERPONG_CHAMPION, u"Du bist der Champion!"_s);

    add(Index::LABEL_USERNAME, u"Benutzername"_s);
    add(Index::LABEL_GAME_SCORE, u"Punkte"_s);
    add(Index::LABEL_GAME_LIFE, u"Leben"_s);
    add(Index::LABEL_GAME_ROUND, u"Runde"_s);
    add(Index::LABEL_GAME_LEVEL, u"Level"_s);
    add(Index::LABEL_GAME_TIME, u"Zeit"_s);
    add(Index::LABEL_LOADING_PRODUCTS, u"Produkte werden geladen…"_s);
    add(Index::LABEL_LOADING_ASSETS, u"Bilder werden geladen…"_s);
    add(Index::LABEL_LOADING_MVX, u"Einen Moment…"_s);
    add(Index::LABEL_TITLE_DESCRIPTION, u"Beschreibung"_s);
    add(Index::LABEL_TITLE_UNIT, u"Menge pro Portion"_s);
    add(Index::LABEL_TITLE_SERVING, u"Portionen"_s);
    add(Index::LABEL_TITLE_PRICE, u"Preis"_s);
    add(Index::LABEL_PAGETITLE_GUARANTEE, u"Unsere Garantie"_s);
    add(Index::LABEL_LIST_EMPTY, u"Es sind noch keine Highscores vorhanden."_s);
    add(Index::LABEL_TOAST_MASTERDATA, u"Produkte wurden aktualisiert…"_s);
    add(Index::LABEL_TOAST_HIGHSCORES, u"Dein Highscore wurde gespeichert"_s);
    add(Index::LABEL_TOAST_ORDER_SAVED, u"Die Bestellung wurde aufgegeben"_s);
    add(Index::LABEL_PLACE_ORDER, u"Bestellung wird aufgegeben"_s);
    add(Index::LABEL_PLACED_ORDER, u"Bestellt"_s);
    add(Index::LABEL_NAVIGATION_REQUEST_BILL,
        QStringLiteral("Wünschst du die Rechnung oder hast du eine Frage?\n"
                       "Gerne stehen wir dir zur Verfügung."));
    add(Index::LABEL_PRODUCT_UNAVAILABLE, u"Zur Zeit leider nicht erhältlich."_s);
    add(Index::LABEL_NO_CONTENT, u"Inhalt kann leider nicht angezeigt werden."_s);
    add(Index::LABEL_DASHBOARD_COINS, u"Du hast bereits %s %s"_s);
    add(Index::LABEL_DASHBOARD_COINS_BODY, u"Du brauchst noch %s für den nächsten Gutschein!"_s);
    add(Index::LABEL_DASHBOARD_COUPONS, u"Du hast %s %s"_s);
    add(Index::LABEL_DASHBOARD_COUPONS_BODY, u"%s %s %s bald ab!"_s);
    add(Index::LABEL_DASHBOARD_COUPONS_S2_SINGULAR, u"Gutschein"_s);
    add(Index::LABEL_DASHBOARD_COUPONS_S2_PLURAL, u"Gutscheine"_s);
    add(Index::LABEL_DASHBOARD_COUPONS_BODY_S2_SINGULAR, u"Gutschein"_s);
    add(Index::LABEL_DASHBOARD_COUPONS_BODY_S2_PLURAL, u"Gutscheine"_s);
    add(Index::LABEL_DASHBOARD_COUPONS_BODY_S3_SINGULAR, u"läuft"_s);
    add(Index::LABEL_DASHBOARD_COUPONS_BODY_S3_PLURAL, u"laufen"_s);

    add(Index::DIALOG_ERROR_TITLE, u"Achtung"_s);
    add(Index::DIALOG_ERROR_API_MASTERDATA, u"Produkte konnten nicht geladen werden."_s);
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
        u"Ladefehler - Probiere es noch einmal in ein paar Sekunden."_s);

    add(Index::PROMOTION_2FOR1, u"2 für 1"_s);
    add(Index::PROMOTION_FREE_DELIVERY, u"Gratislieferung"_s);
    add(Index::PROMOTION_COUPON, u"Gutschein"_s);
    add(Index::PROMOTION_DAILYHIT, u"Tageshit"_s);
}

}  // namespace core
