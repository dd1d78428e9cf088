/*
 * Takes a player's name and sends it with the score through the shared ApiHighScore client. The
 * answer arrives as LOADING_COMPLETE and closes the form; Cancel closes it directly. Since the
 * client is shared, the form remembers the number of its own load to tell whether its save is
 * still running.
 */
#include "games/components/HighScoreForm.h"

#include "core/ConfigManager.h"
#include "core/FontManager.h"
#include "core/Log.h"
#include "core/enum/RestaurantEnum.h"
#include "core/event/AppEvent.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "data/api/ApiHighScore.h"
#include "data/models/vo/HighScore.h"
#include "platform/display/TextField.h"

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;
using namespace data;

namespace games {

namespace {
// Runs while the base is being initialised, so a bad argument throws before any part of the panel
// is built. The order decides the message: with score and rank both 0, it names score.
const HighScoreForm::Arguments& checked(const HighScoreForm::Arguments& a) {
    auto require = [](bool given, const char* name) {
        if (!given)
            throw std::invalid_argument(std::string("HighScoreForm: ") + name +
                                        " must be provided");
    };
    require(a.gameId != 0, "gameId");
    require(a.score != 0, "score");
    require(a.rank != 0, "rank");
    require(bool(a.callback), "callback");
    return a;
}

// Sets the first occurrence of `part` in the field's text in the inserted texts' format.
void stress(TextField& field, const QString& part) {
    const int at = field.text().indexOf(part);
    // indexOf() finds an empty string at 0, so an empty part has to be ruled out separately.
    if (part.isEmpty() || at < 0) return;
    TextFormat f;
    f.font = FontManager::META_BLACK;
    f.size = 22;
    f.color = 0xFFFFFF;
    // The end is one past the last character: a part of 9 characters found at 12 covers 12 to 21.
    field.setTextFormat(f, at, at + int(part.size()));
}
}  // namespace

HighScoreForm::HighScoreForm(const Arguments& arguments)
    : GamePanel(u"mcHighScoreForm"_s, checked(arguments).callback),
      _gameId(arguments.gameId),
      _score(arguments.score),
      _rank(arguments.rank) {
    setName(u"HighScoreForm"_s);
    // Without a configured restaurant the id stays 0 and is sent as 0.
    if (const RestaurantEnum* branch = ConfigManager::instance().restaurant)
        _restaurantId = branch->id;
    button(u"btnSend"_s, [this] { send(); });
    button(u"btnCancel"_s, [this] { callClose(); });
    // Listening from the start: the page has stopped, so the next answer is
    // the one to this form's save.
    ApiHighScore::instance().addEventListener(_scope, AppEvent::LOADING_COMPLETE, [this](Event&) {
        Log::log(L::i18n(Index::LABEL_TOAST_HIGHSCORES));
        callClose();
    });
    localize();
}

void HighScoreForm::localize() {
    child<TextField>(u"tfTitle"_s)->setText(L::i18n(Index::TEXT_HIGHSCORE_FORM_TITLE));
    // Built before the body, so that stress() can search for exactly the strings that were
    // inserted.
    const QString points = L::i18n(Index::TEXT_HIGHSCORE_POINTS, _score);
    const QString place = L::i18n(Index::TEXT_HIGHSCORE_PLACE, _rank);
    auto body = child<TextField>(u"tfBody"_s);
    body->setText(L::i18n(Index::TEXT_HIGHSCORE_FORM_BODY, points, place));
    stress(*body, points);
    stress(*body, place);
    child<TextField>(u"tfUserName"_s)->setText(L::i18n(Index::LABEL_USERNAME).toUpper());
    setButtonLabel(u"btnCancel"_s, L::i18n(Index::BTN_CANCEL));
    setButtonLabel(u"btnSend"_s, L::i18n(Index::BTN_SEND));
}

void HighScoreForm::send() {
    auto& api = ApiHighScore::instance();
    // Ignores the tap only while the client is busy with this form's own load. After a failed save
    // the status is no longer BUSY and Send works again.
    if (_saveLoad != 0 && api.loadNumber() == _saveLoad && api.status() == DorvLoaderStatus::BUSY) {
        Log::log(u"highscore: the save still waits for its answer"_s);
        return;
    }
    QJsonObject entry =
        HighScore::entry(_gameId, child<TextField>(u"tiUserName"_s)->text(), _score);
    // The cast picks one of QJsonValue's number types, as a quint32 alone would be ambiguous;
    // qint64 holds all its values.
    entry[u"restaurantId"_s] = qint64(_restaurantId);
    api.save(entry);
    // Read after save(), to get the number of the load it started.
    _saveLoad = api.loadNumber();
}

void HighScoreForm::cleanup() {
    auto& api = ApiHighScore::instance();
    // Closing the form during a load drops that load; the form's own listener is already gone by
    // then.
    if (api.status() == DorvLoaderStatus::BUSY) api.close();
}

}  // namespace games
