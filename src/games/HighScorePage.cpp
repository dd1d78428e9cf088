/*
 * Shows one game's intro picture and fetches its high scores when the page reaches the stage. A
 * spinner stands in until onLoaded() replaces it with scrolling rows or the empty notice.
 * setGameId() has to be called before the page is added, since the id is read at that moment. Back
 * removes the page from its parent, and leaving the stage then drops the listeners and any fetch
 * still running.
 */
#include "games/HighScorePage.h"

#include "core/Log.h"
#include "core/event/AppEvent.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "data/api/ApiHighScore.h"
#include "games/IntroImageProxy.h"
#include "games/components/HighScoreItem.h"
#include "platform/display/DisplayEvents.h"
#include "platform/tween/Tween.h"
#include "views/components/lists/ListEmpty.h"
#include "views/components/loading/LoadingBar.h"

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;
using namespace data;
using namespace views;

namespace games {

namespace tw = platform::tween;

HighScorePage::HighScorePage() {
    setName(u"HighScorePage"_s);
    auto back = btnBack();
    back->setVisible(true);
    back->addEventListener(_scope, MouseEvent::CLICK, [this](Event& e) {
        // Keeps the click from bubbling on into the game page that holds this one.
        e.stopPropagation();
        if (auto* p = parent()) p->removeChild(this);
    });
}

void HighScorePage::onAddedToStage() {
    // The content is built on the first showing; being added again neither doubles it nor fetches
    // anew.
    if (_shown) return;
    _shown = true;
    auto background = library::Library::instance().createBitmap(u"bmGamesBackground"_s);
    background->setName(u"bmGamesBackground"_s);
    addChildAt(background, 1);
    Log::log(u"game id: "_s + QString::number(_gameId));

    _intro = std::make_shared<IntroImageProxy>(_gameId);
    // The picture is shown here without its text. The check is needed because an unknown game id
    // gives an empty clip with no such field.
    if (auto text = _intro->view()->getChildByName(u"tfGameIntro"_s))
        _intro->view()->removeChild(text.get());
    _intro->setY(150);
    addChild(_intro->view());
    tw::to(_scope, *_intro->view(), 0.3,
           tw::Vars({{"x", 80}, {"scaleX", 0.8}, {"scaleY", 0.8}}).ease(tw::ease::quadInOut));

    _spinner = std::make_shared<LoadingBar>();
    _spinner->setPosition(640, 400);
    addChild(_spinner);
    auto& api = ApiHighScore::instance();
    _fetching = true;
    // Registered before fetch(), so a notice sent during the call is not missed.
    api.addEventListener(_fetchScope, AppEvent::LOADING_COMPLETE, [this](Event&) { onLoaded(); });
    api.fetch(_gameId);
}

void HighScorePage::onLoaded() {
    _fetching = false;
    _fetchScope.clear();
    removeSpinner();
    auto& api = ApiHighScore::instance();
    const QList<HighScore>& list = api.highScores;
    // Any code other than 200 leads to the empty notice, even if the client holds scores.
    if (api.httpResponseCode() == 200 && !list.isEmpty()) {
        mcContainer = std::make_shared<Sprite>();
        mcContainer->setX(LIST_X);
        std::vector<double> snaps;
        for (qsizetype i = 0; i < list.size(); ++i) {
            // Places count from 1. The third row gets place 3, lies at 140 and snaps at 134 - 140
            // = -6.
            auto row = std::make_shared<HighScoreItem>(list[i], quint32(i + 1));
            row->moveTo(ROW_X, ROW_STEP * double(i));
            mcContainer->addChild(row);
            _items.push_back(row);
            snaps.push_back(LIST_TOP - ROW_STEP * double(i));
        }
        setSnapPoints(std::move(snaps));
        initScroller(LIST_X, LIST_TOP);
        // Only the rows take touches, not the space between them.
        mcContainer->graphics().clear();
    } else {
        _empty = std::make_shared<ListEmpty>();
        _empty->init(L::i18n(Index::LABEL_LIST_EMPTY));
        addChild(_empty);
        // The column's centre is 450 + 30 + 385 = 865. Shifting x by the distance from the
        // notice's present centre works wherever its drawing begins: centred on 400 with x at 0,
        // it moves to 465.
        const double column = LIST_X + ROW_X + ROW_WIDTH / 2;
        _empty->setX(_empty->x() + column - _empty->getBounds(this).center().x());
    }
    // Added again last, so that Back lies above the list or notice.
    addChild(btnBack());
}

void HighScorePage::removeSpinner() {
    if (_spinner) removeChild(_spinner.get());
    _spinner.reset();
}

void HighScorePage::onRemovedFromStage() {
    _fetchScope.clear();
    // The client is shared, so it is closed only for a fetch this page still waits for. Once
    // onLoaded() has run, the spinner is gone as well.
    if (_fetching) {
        _fetching = false;
        auto& api = ApiHighScore::instance();
        if (api.status() == DorvLoaderStatus::BUSY) api.close();
        removeSpinner();
    }
    _scope.clear();
    cleanup();
}

}  // namespace games
