/*
 * Fills the French text table in its constructor, which runs when L::makeTable is asked for
 * LanguageEnum::FR. The common texts and the shared English ones go in first, the French wordings
 * after them. The entries cover the same ids as the English constructor's own, plus one key that
 * has no Index member. Texts with "%s" keep the same number and order of marks as in English,
 * because callers pass the same arguments whatever the language.
 */
#include "core/i18n/languages/French.h"

#include "core/i18n/Index.h"

using namespace Qt::StringLiterals;

namespace core {

French::French() {
    addCommon();
    // French takes the shared English texts as well. An id that gets its text from this step alone
    // therefore appears in English on a French screen.
    addSharedEnglish();
    add(Index::ACTION_ORDER, u"Commander"_s);
    add(Index::ACTION_INFO, u"Information"_s);
    add(Index::ACTION_BROWSER_FAVORITES, u"Navigateur web"_s);
    add(Index::ACTION_ENTERTAINMENT, u"Jeux"_s);
    add(Index::ACTION_CHAT, u"Chat Roulette"_s);
    add(Index::ACTION_PAY, u"Payer"_s);
    add(Index::ACTION_LOGIN, u"Connexion"_s);
    add(Index::ACTION_LOCATIONS, u"Sites Korvel’s"_s);
    add(Index::ACTION_PLATE_PRICES, u"Prix assiette"_s);

    add(Index::BTN_CALL_SERVICE, u"Appeler service"_s);
    // As in English, the wording is a message that service is on its way, not an order to cancel.
    add(Index::BTN_CANCEL_SERVICE, u"Nous sommes en route"_s);
    add(Index::BTN_ORDER, u"commander"_s);
    add(Index::BTN_SEND, u"envoyer"_s);
    add(Index::BTN_CANCEL, u"annuler"_s);
    add(Index::BTN_START, u"Commencer le jeu"_s);
    add(Index::BTN_HIGHSCORE, u"Highscore"_s);
    // Takes the bare amount, as the currency is already in the text: "12.50" gives "Commander pour
    // CHF 12.50".
    add(Index::BTN_PLACE_ORDER, u"Commander pour CHF %s"_s);
    add(Index::BTN_GUARANTEE, u"Garantie"_s);
    add(Index::BTN_PLATE_PRICES, u"Prix assiette"_s);
    // The accented letters here and below depend on the source being compiled as UTF-8.
    add(Index::BTN_ABOUT, u"À propos"_s);
    add(Index::BTN_REPLAY, u"Rejouer"_s);
    add(Index::BTN_SAVE_HIGHSCORE, u"Enregistrer le highscore"_s);

    add(Index::TEXT_HIGHSCORE_FORM_TITLE, u"Félicitations!"_s);
    // Score first, then rank, as in English. The article "la" is fixed, so the second argument
    // must be a feminine noun phrase: "300 points" and "2e place" give "Avec 300 points, tu
    // obtiens la 2e place du classement des highscores."
    add(Index::TEXT_HIGHSCORE_FORM_BODY,
        u"Bien joué!\nAvec %s, tu obtiens la %s du classement des highscores."_s);
    // Has no "%s", so the score itself cannot be shown in this text.
    add(Index::TEXT_GAMEOVER_BODY,
        QStringLiteral("Ton score ne suffit malheureusement pas pour le classement des "
                       "highscores. Réessaie tout de suite!"));
    // The blank line between the rules and the scoring comes from the "\n\n" inside the second
    // piece; the breaks between source lines add nothing to the text.
    add(Index::TEXT_GAMEINTRO_TETRIS,
        QStringLiteral("Des sushis tombent dans le jeu. Tourne-les et déplace-les pour former des "
                       "lignes complètes.\n\nChaque ligne complète disparaît et te rapporte des "
                       "points. La partie est finie quand la pile atteint le haut."));
    add(Index::TEXT_GAMEINTRO_MEMORY,
        QStringLiteral("Toutes les cartes sont retournées sur la table. Découvre-en deux à la fois "
                       "et trouve les paires de sushis.\n\nMoins tu as besoin d'essais, plus tu "
                       "gagnes de points."));
    // Repeats the figures of the English text: 500 and 100 points, ten rounds, three lives. They
    // are written out in each language, so a change of the rules means editing each table.
    add(Index::TEXT_GAMEINTRO_TICTACTOE,
        QStringLiteral("Joue au Tic Tac Toe contre l'ordinateur: tu places le X et tu commences "
                       "chaque manche.\n\nAligne trois signes. Une victoire rapporte 500 points, "
                       "un match nul 100. Une manche perdue coûte une vie – dix manches, trois "
                       "vies."));
    add(Index::TEXT_GAMEINTRO_CATCH_THE_MAKI,
        QStringLiteral("Les makis tombent du ciel! Touche le bas de l'écran pour y déplacer le bol "
                       "de sauce soja et attrape autant de makis que possible.\n\nTrois niveaux, "
                       "chacun plus rapide que le précédent. Au quatrième maki manqué, la partie "
                       "est finie."));
    // The 5 points for a round are written out here as well and must agree with the English text.
    add(Index::TEXT_GAMEINTRO_SUPER_PONG,
        QStringLiteral("Guide ta raquette sur le bord droit avec le doigt et renvoie la balle. Le "
                       "premier à 5 points gagne la manche.\n\nSi tu gagnes la première manche, "
                       "la finale t'attend avec deux obstacles. Gagne-la et deviens champion!"));
    // The second piece ends in "\n\n" instead of a space, as the blank line already separates it
    // from the next sentence.
    add(Index::TEXT_GAMEINTRO_CUBE,
        QStringLiteral("Fais rouler le cube sur les assiettes avec les flèches. Chaque assiette "
                       "que tu quittes disparaît – les bleues seulement au deuxième passage.\n\n"
                       "Quand toutes les assiettes ont disparu, fais tomber le cube dans la "
                       "cible. Chaque coup et chaque niveau réussi rapportent des points."));
    add(Index::TEXT_GAMEINTRO_CRACK_THE_NUT,
        QStringLiteral("Regarde bien: quelques cases s'allument l'une après l'autre, puis "
                       "s'éteignent.\n\nTouche toutes les cases allumées, dans n'importe quel "
                       "ordre. Chaque niveau a plus de cases – une erreur termine la partie."));
    add(Index::TEXT_PLAYER_IDENTITY, u"Vous"_s);
    add(Index::TEXT_SUPERPONG_FINAL, u"La finale"_s);
    // French has one text for the guest and the opponent.
    add(Index::TEXT_SUPERPONG_POINT_WON, u"gagnez le point!"_s);
    add(Index::TEXT_SUPERPONG_POINT_WON_ALT, u"gagnez le point!"_s);
    // The verb stands in the "vous" form, which fits TEXT_PLAYER_IDENTITY above: "Vous gagnez!".
    add(Index::TEXT_SUPERPONG_WINNER, u"gagnez!"_s);
    add(Index::TEXT_SUPERPONG_WINNER_ALT, u"gagnez!"_s);
    add(Index::TEXT_SUPERPONG_ROUND_WINNER, u"gagnez ce tour!"_s);
    add(Index::TEXT_SUPERPONG_ROUND_WINNER_ALT, u"gagnez ce tour!"_s);
    add(Index::TEXT_SUPERPONG_FINALE_WINNER, u"gagnez la finale!"_s);
    add(Index::TEXT_SUPERPONG_FINALE_WINNER_ALT, u"gagnez la finale!"_s);
    // Already contains its subject, so putting TEXT_PLAYER_IDENTITY in front would double the
    // "Vous".
    add(Index::TEXT_SUPERPONG_CHAMPION, u"Vous êtes le champion!"_s);

    add(Index::LABEL_USERNAME, u"Nom d'utilisateur"_s);
    add(Index::LABEL_GAME_SCORE, u"Points"_s);
    add(Index::LABEL_GAME_LIFE, u"Vies"_s);
    add(Index::LABEL_GAME_LEVEL, u"Niveau"_s);
    add(Index::LABEL_GAME_TIME, u"Temps"_s);
    add(Index::LABEL_LOADING_PRODUCTS, u"Chargement des produits…"_s);
    add(Index::LABEL_LOADING_ASSETS, u"Chargement des images…"_s);
    add(Index::LABEL_LOADING_MVX, u"Un instant…"_s);
    add(Index::LABEL_TITLE_DESCRIPTION, u"Description"_s);
    add(Index::LABEL_TITLE_UNIT, u"Quantité par portion"_s);
    add(Index::LABEL_TITLE_SERVING, u"Portions"_s);
    add(Index::LABEL_TITLE_PRICE, u"Prix"_s);
    add(Index::LABEL_PAGETITLE_GUARANTEE, u"Notre garantie"_s);
    // Speaks of highscores, as the English text does, so the id fits only that list in either
    // language.
    add(Index::LABEL_LIST_EMPTY, u"Il n'y a pas encore de highscores."_s);
    add(Index::LABEL_TOAST_MASTERDATA, u"Les produits ont été mis à jour…"_s);
    add(Index::LABEL_TOAST_HIGHSCORES, u"Ton highscore a été enregistré"_s);
    add(Index::LABEL_TOAST_ORDER_SAVED, u"La commande a été passée"_s);
    // Describes an order still under way; LABEL_PLACED_ORDER below is its counterpart for one
    // already made.
    add(Index::LABEL_PLACE_ORDER, u"La commande est en cours"_s);
    add(Index::LABEL_PLACED_ORDER, u"Commandé"_s);
    // The single "\n" puts the question and the offer of help on separate lines, the same layout
    // as in English.
    add(Index::LABEL_NAVIGATION_REQUEST_BILL,
        QStringLiteral("Tu veux l'addition ou tu as une question?\n"
                       "Nous sommes volontiers à ta disposition."));
    add(Index::LABEL_PRODUCT_UNAVAILABLE, u"Momentanément indisponible."_s);
    add(Index::LABEL_NO_CONTENT, u"Le contenu ne peut malheureusement pas être affiché."_s);

    add(Index::DIALOG_ERROR_TITLE, u"Attention"_s);
    // As in English, this one gives no advice to try again, while the other API errors below do.
    add(Index::DIALOG_ERROR_API_MASTERDATA, u"Les produits n'ont pas pu être chargés."_s);
    // Split only for its length: the pieces form one sentence, and the space after "quelques"
    // keeps it from running into "secondes".
    add(Index::DIALOG_ERROR_API_HIGHSCORES,
        QStringLiteral("Les highscores n'ont pas pu être chargés. Refais un essai dans quelques "
                       "secondes"));
    add(Index::DIALOG_ERROR_API_PLATE,
        QStringLiteral("Les assiettes n'ont pas pu être chargées. Refais un essai dans quelques "
                       "secondes"));
    add(Index::DIALOG_ERROR_API_LOGIN,
        QStringLiteral("Les données n'ont pas pu être chargées. Refais un essai dans quelques "
                       "secondes"));
    add(Index::DIALOG_ERROR_API_FAVORITES,
        QStringLiteral("Les favoris n'ont pas pu être chargés. Refais un essai dans quelques "
                       "secondes"));
    add(Index::DIALOG_ERROR_API_PRODUCT_IDENTIFICATION,
        QStringLiteral("Le produit n'a pas pu être identifié. Refais un essai dans quelques "
                       "secondes"));
    add(Index::DIALOG_ERROR_API_PRODUCT_ORDER,
        QStringLiteral("Ta commande n'a pas pu être envoyée. Refais un essai dans quelques "
                       "secondes"));
    add(Index::DIALOG_ERROR_API_LOADING, u"Ladefehler - Refais un essai dans quelques instants."_s);
    // This key is spelled out because Index has no member for it, so Index::all() does not list it
    // and the compiler cannot catch a typing error in it. Code that wants the text has to pass the
    // same string, "DIALOG_ERROR_TITLE_LOGIN", to L::lookup or L::i18n.
    add(u"DIALOG_ERROR_TITLE_LOGIN"_s, u"Désolé"_s);
}

}  // namespace core
