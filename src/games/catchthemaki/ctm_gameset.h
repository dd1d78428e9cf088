#pragma once

#include "games/gamelib/GameSet.h"
#include "platform/display/TextField.h"
#include "platform/events/Timer.h"
#include "platform/runtime/Scope.h"

#include <QString>

#include <array>
#include <chrono>
#include <memory>
#include <vector>

namespace games {

class ctm_maki;
class ctm_punkte_mc;

// Catch the maki: makis of four kinds fall from the top, and the guest moves
// the bowl of soy sauce along the bottom by tapping where it should go. Three
// levels of 30 makis, each faster than the one before; the game ends after the
// third level or at the fourth maki missed, always with "lost".
class ctm_gameset : public GameSet {
public:
    struct Level {
        std::chrono::milliseconds interval;
        int makis;
        int fall;  // pixels per tick of a maki
    };
    static constexpr std::array<Level, 3> LEVELS{{{std::chrono::milliseconds(1500), 30, 10},
                                                  {std::chrono::milliseconds(800), 30, 12},
                                                  {std::chrono::milliseconds(500), 30, 15}}};
    // Kind 3, the gold maki, falls this much faster than its level's makis.
    static constexpr int GOLD_EXTRA_FALL = 3;
    static constexpr int GOLD_KIND = 3;
    static constexpr std::array<int, 4> POINTS{50, 100, 150, 500};
    static inline const std::array<QString, 4> KIND_CLIPS{
        QStringLiteral("ctm_maki1_mc"), QStringLiteral("ctm_maki2_mc"),
        QStringLiteral("ctm_maki3_mc"), QStringLiteral("ctm_makiGold_mc")};
    static constexpr int LIVES = 3;
    static constexpr double SCHALE_X = 640;
    static constexpr double SCHALE_Y = 620;
    // A points popup stands this far right of its maki's x.
    static constexpr double POPUP_DX = 55;

    ctm_gameset();
    QString typeName() const override { return QStringLiteral("ctm_gameset"); }

    int score() const override { return _score; }
    // Level 1, three lives, score 0, the bowl in the middle, an empty board.
    void reset() override;
    // Starts the spawn timer of the current level.
    void start() override;
    // score_txt takes `score`, leben_txt `life`.
    void localize(const GameLabels& labels) override;
    // Stops the spawn timer, every maki's fall and every popup.
    void destroy() override;

    int level() const { return _level; }
    int lives() const { return _lives; }
    bool spawning() const { return _spawnTimer.running(); }
    // The makis on the board, in spawn order.
    std::vector<std::shared_ptr<ctm_maki>> makis() const;
    const std::shared_ptr<platform::MovieClip>& schale() const { return _schale; }
    std::vector<std::shared_ptr<ctm_punkte_mc>> popups() const;

private:
    struct Falling {
        std::shared_ptr<ctm_maki> maki;
        platform::ListenerHandle caught, missed;
    };
    struct Popup {
        std::shared_ptr<ctm_punkte_mc> clip;
        platform::ListenerHandle ended;
    };

    std::vector<Falling>::iterator find(const ctm_maki* maki);
    void startLevel();
    void spawn();
    void onLevelSpawned();
    void onCatch(ctm_maki* maki);
    void onMiss(ctm_maki* maki);
    void removePopup(ctm_punkte_mc* popup);
    void end();
    void stopPieces();
    void clearBoard();
    void showScore();

    int _level = 1;
    int _lives = LIVES;
    int _score = 0;
    bool _over = false;
    std::shared_ptr<platform::MovieClip> _schale;
    std::shared_ptr<platform::TextField> _scoreLabel;
    std::shared_ptr<platform::TextField> _lifeLabel;
    std::shared_ptr<platform::TextField> _scoreText;
    std::shared_ptr<platform::TextField> _levelText;
    std::array<std::shared_ptr<platform::DisplayObject>, LIVES> _lifeSymbols;
    std::vector<Falling> _makis;
    std::vector<Popup> _popups;
    platform::Timer _spawnTimer{LEVELS[0].interval, LEVELS[0].makis};
    // The listeners on the makis and popups of this game.
    platform::Scope _pieceScope;
    platform::Scope _scope;  // last
};

}  // namespace games
