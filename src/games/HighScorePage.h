#pragma once

#include "views/AbstractScrollPage.h"

#include <QtGlobal>

#include <memory>
#include <vector>

namespace views {
class ListEmpty;
class LoadingBar;
}  // namespace views

namespace games {

class HighScoreItem;
class IntroImageProxy;

// The high-score list of one game at this restaurant, laid over the game
// page: the game's intro picture beside the rows, highest score first, or a
// notice when the list is empty. It closes by removing itself.
class HighScorePage : public views::AbstractScrollPage {
public:
    // The list size a score must enter; the list itself shows every entry.
    static constexpr int MAX_VISIBLE_HIGHSCORES = 15;
    static constexpr unsigned LIST_X = 450;
    static constexpr unsigned LIST_TOP = 134;
    static constexpr double ROW_X = 30;
    static constexpr double ROW_STEP = 70;
    // The drawn row's width; the empty-list notice stands in the rows' column,
    // beside the intro picture.
    static constexpr double ROW_WIDTH = 770;

    HighScorePage();
    QString typeName() const override { return QStringLiteral("HighScorePage"); }

    // The game to show, set before the page is put on screen.
    void setGameId(quint32 id) { _gameId = id; }
    quint32 gameId() const { return _gameId; }

    const std::vector<std::shared_ptr<HighScoreItem>>& items() const { return _items; }
    const std::shared_ptr<views::LoadingBar>& spinner() const { return _spinner; }
    const std::shared_ptr<views::ListEmpty>& emptyNotice() const { return _empty; }
    const std::shared_ptr<IntroImageProxy>& intro() const { return _intro; }

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void onLoaded();
    void removeSpinner();

    quint32 _gameId = 0;
    bool _shown = false;
    bool _fetching = false;
    std::shared_ptr<IntroImageProxy> _intro;
    std::shared_ptr<views::LoadingBar> _spinner;
    std::shared_ptr<views::ListEmpty> _empty;
    std::vector<std::shared_ptr<HighScoreItem>> _items;
    platform::Scope _fetchScope;
    platform::Scope _scope;  // last
};

}  // namespace games
