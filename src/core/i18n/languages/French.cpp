#include "core/i18n/languages/French.h"

#include "core/i18n/Index.h"

namespace core {

French::French() {
    addCommon();
    addSharedEnglish();
    add(Index::ACTION_ORDER, QStringLiteral("Commander"));
    add(Index::ACTION_INFO, QStringLiteral("Information"));
    add(Index::ACTION_BROWSER_FAVORITES, QStringLiteral("Navigateur web"));
    add(Index::ACTION_ENTERTAINMENT, QStringLiteral("Jeux"));
    add(Index::ACTION_CHAT, QStringLiteral("Chat Roulette"));
    add(Index::ACTION_PAY, QStringLiteral("Payer"));
    add(Index::ACTION_LOGIN, QStringLiteral("Connexion"));
    add(Index::ACTION_LOCATIONS, QStringLiteral("Sites Korvel’s"));
    add(Index::ACTION_PLATE_PRICES, QStringLiteral("Prix assiette"));

    add(Index::BTN_CALL_SERVICE, QStringLiteral("Appeler service"));
    add(Index::BTN_CANCEL_SERVICE, QStringLiteral("Nous sommes en route"));
    add(Index::BTN_ORDER, QStringLiteral("commander"));
    add(Index::BTN_SEND, QStringLiteral("envoyer"));
    add(Index::BTN_CANCEL, QStringLiteral("annuler"));
    add(Index::BTN_START, QStringLiteral("Commencer le jeu"));
    add(Index::BTN_HIGHSCORE, QStringLiteral("Highscore"));
    add(Index::BTN_PLACE_ORDER, QStringLiteral("Commander pour CHF %s"));
    add(Index::BTN_GUARANTEE, QStringLiteral("Garantie"));
    add(Index::BTN_PLATE_PRICES, QStringLiteral("Prix assiette"));
    add(Index::BTN_ABOUT, QStringLiteral("À propos"));
    add(Index::BTN_REPLAY, QStringLiteral("Rejouer"));
    add(Index::BTN_SAVE_HIGHSCORE, QStringLiteral("Enregistrer le highscore"));

    add(Index::TEXT_HIGHSCORE_FORM_TITLE, QStringLiteral("Félicitations!"));
    add(Index::TEXT_HIGHSCORE_FORM_BODY,
        QStringLiteral("Bien joué!\nAvec %s, tu obtiens la %s du classement des highscores."));
    add(Index::TEXT_GAMEOVER_BODY,
        QStringLiteral("Ton score ne suffit malheureusement pas pour le classement des "
                       "highscores. Réessaie tout de suite!"));
    add(Index::TEXT_GAMEINTRO_TETRIS,
        QStringLiteral("Des sushis tombent dans le jeu. Tourne-les et déplace-les pour former des "
                       "lignes complètes.\n\nChaque ligne complète disparaît et te rapporte des "
                       "points. La partie est finie quand la pile atteint le haut."));
    add(Index::TEXT_GAMEINTRO_MEMORY,
        QStringLiteral("Toutes les cartes sont retournées sur la table. Découvre-en deux à la fois "
                       "et trouve les paires de sushis.\n\nMoins tu as besoin d'essais, plus tu "
                       "gagnes de points."));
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
    add(Index::TEXT_GAMEINTRO_SUPER_PONG,
        QStringLiteral("Guide ta raquette sur le bord droit avec le doigt et renvoie la balle. Le "
                       "premier à 5 points gagne la manche.\n\nSi tu gagnes la première manche, "
                       "la finale t'attend avec deux obstacles. Gagne-la et deviens champion!"));
    add(Index::TEXT_GAMEINTRO_CUBE,
        QStringLiteral("Fais rouler le cube sur les assiettes avec les flèches. Chaque assiette "
                       "que tu quittes disparaît – les bleues seulement au deuxième passage.\n\n"
                       "Quand toutes les assiettes ont disparu, fais tomber le cube dans la "
                       "cible. Chaque coup et chaque niveau réussi rapportent des points."));
    add(Index::TEXT_GAMEINTRO_CRACK_THE_NUT,
        QStringLiteral("Regarde bien: quelques cases s'allument l'une après l'autre, puis "
                       "s'éteignent.\n\nTouche toutes les cases allumées, dans n'importe quel "
                       "ordre. Chaque niveau a plus de cases – une erreur termine la partie."));
    add(Index::TEXT_PLAYER_IDENTITY, QStringLiteral("Vous"));
    add(Index::TEXT_SUPERPONG_FINAL, QStringLiteral("La finale"));
    // French has one text for the guest and the opponent.
    add(Index::TEXT_SUPERPONG_POINT_WON, QStringLiteral("gagnez le point!"));
    add(Index::TEXT_SUPERPONG_POINT_WON_ALT, QStringLiteral("gagnez le point!"));
    add(Index::TEXT_SUPERPONG_WINNER, QStringLiteral("gagnez!"));
    add(Index::TEXT_SUPERPONG_WINNER_ALT, QStringLiteral("gagnez!"));
    add(Index::TEXT_SUPERPONG_ROUND_WINNER, QStringLiteral("gagnez ce tour!"));
    add(Index::TEXT_SUPERPONG_ROUND_WINNER_ALT, QStringLiteral("gagnez ce tour!"));
    add(Index::TEXT_SUPERPONG_FINALE_WINNER, QStringLiteral("gagnez la finale!"));
    add(Index::TEXT_SUPERPONG_FINALE_WINNER_ALT, QStringLiteral("gagnez la finale!"));
    add(Index::TEXT_SUPERPONG_CHAMPION, QStringLiteral("Vous êtes le champion!"));

    add(Index::LABEL_USERNAME, QStringLiteral("Nom d'utilisateur"));
    add(Index::LABEL_GAME_SCORE, QStringLiteral("Points"));
    add(Index::LABEL_GAME_LIFE, QStringLiteral("Vies"));
    add(Index::LABEL_GAME_LEVEL, QStringLiteral("Niveau"));
    add(Index::LABEL_GAME_TIME, QStringLiteral("Temps"));
    add(Index::LABEL_LOADING_PRODUCTS, QStringLiteral("Chargement des produits…"));
    add(Index::LABEL_LOADING_ASSETS, QStringLiteral("Chargement des images…"));
    add(Index::LABEL_LOADING_MVX, QStringLiteral("Un instant…"));
    add(Index::LABEL_TITLE_DESCRIPTION, QStringLiteral("Description"));
    add(Index::LABEL_TITLE_UNIT, QStringLiteral("Quantité par portion"));
    add(Index::LABEL_TITLE_SERVING, QStringLiteral("Portions"));
    add(Index::LABEL_TITLE_PRICE, QStringLiteral("Prix"));
    add(Index::LABEL_PAGETITLE_GUARANTEE, QStringLiteral("Notre garantie"));
    add(Index::LABEL_LIST_EMPTY, QStringLiteral("Il n'y a pas encore de highscores."));
    add(Index::LABEL_TOAST_MASTERDATA, QStringLiteral("Les produits ont été mis à jour…"));
    add(Index::LABEL_TOAST_HIGHSCORES, QStringLiteral("Ton highscore a été enregistré"));
    add(Index::LABEL_TOAST_ORDER_SAVED, QStringLiteral("La commande a été passée"));
    add(Index::LABEL_PLACE_ORDER, QStringLiteral("La commande est en cours"));
    add(Index::LABEL_PLACED_ORDER, QStringLiteral("Commandé"));
    add(Index::LABEL_NAVIGATION_REQUEST_BILL,
        QStringLiteral("Tu veux l'addition ou tu as une question?\n"
                       "Nous sommes volontiers à ta disposition."));
    add(Index::LABEL_PRODUCT_UNAVAILABLE, QStringLiteral("Momentanément indisponible."));
    add(Index::LABEL_NO_CONTENT,
        QStringLiteral("Le contenu ne peut malheureusement pas être affiché."));

    add(Index::DIALOG_ERROR_TITLE, QStringLiteral("Attention"));
    add(Index::DIALOG_ERROR_API_MASTERDATA,
        QStringLiteral("Les produits n'ont pas pu être chargés."));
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
    add(Index::DIALOG_ERROR_API_LOADING,
        QStringLiteral("Ladefehler - Refais un essai dans quelques instants."));
    add(QStringLiteral("DIALOG_ERROR_TITLE_LOGIN"), QStringLiteral("Désolé"));
}

}  // namespace core
