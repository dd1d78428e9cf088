// Every text of the games' screens, in the three languages, fits the field
// that shows it.
#include "support/GamesFixture.h"

#include "core/enum/LanguageEnum.h"
#include "core/i18n/L.h"
#include "games/EntertainmentPage.h"
#include "games/GameEnum.h"
#include "games/GameFactory.h"
#include "games/GamePage.h"
#include "games/components/GameOver.h"
#include "games/components/HighScoreForm.h"
#include "games/tictactoe/ttt_gameset.h"

#include "support/TextFit.h"

using namespace core;
using namespace games;

namespace {

// Each text field below `root` that shows a text, fitting its box.
void expectAllFit(const platform::DisplayObject& root, const std::string& where) {
    // A hidden object ends the walk for everything below it: a text that is not shown need not
    // fit.
    if (!root.visible()) return;
    if (auto* field = dynamic_cast<const platform::TextField*>(&root)) {
        if (field->text().isEmpty()) return;
        SCOPED_TRACE(where + "." + field->name().toStdString() + ": " +
                     field->text().toStdString());
        testsupport::expectFits(*field);
        return;
    }
    root.forEachChild([&](const platform::DisplayObject& c) { expectAllFit(c, where); });
}

using GameTextFitTest = testsupport::GamesTest;

TEST_F(GameTextFitTest, TheGamesScreensFitTheirTextsInEveryLanguage) {
    for (const LanguageEnum* language : LanguageEnum::values()) {
        // Set before the screens are built, and each language builds them afresh, so no text from
        // the previous language is measured.
        L::instance().setLocale(language);
        const std::string code = language->code.toStdString();
        expectAllFit(EntertainmentPage(), code + " list");
        for (const GameEnum* row : GameEnum::values()) {
            // Rows without a game have no page to build.
            if (!row->hasGame()) continue;
            GamePage page;
            page.addGame(GameFactory::getInstance().create(*row));
            expectAllFit(page, code + " " + row->toString().toStdString());
        }
        expectAllFit(ttt_gameset(), code + " tic-tac-toe");
        expectAllFit(GameOver([](platform::DisplayObject&) {}), code + " game over");
        // Widths vary on both values: three to six digits of score, one or two digits of rank. 15
        // is the last place in a list of fifteen.
        for (auto [score, rank] : {std::pair{100u, 1u}, {5000u, 11u}, {999999u, 15u}}) {
            // The callback does nothing but must be there, as the form's constructor throws on an
            // empty one.
            HighScoreForm form({6, score, rank, [](platform::DisplayObject&) {}});
            expectAllFit(form, code + " form");
        }
    }
}

}  // namespace
