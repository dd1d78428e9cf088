/*
 * Builds the intro clip named in a game's table row and fills in its translated text on request.
 */
#include "games/IntroImageProxy.h"

#include "core/i18n/L.h"
#include "games/GameEnum.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"

using namespace Qt::StringLiterals;
using namespace core;

namespace games {

IntroImageProxy::IntroImageProxy(quint32 gameId) : _row(GameEnum::byId(gameId)) {
    _view = _row ? platform::library::Library::instance().createClip(_row->introClip)
                 : std::make_shared<platform::MovieClip>();
}

void IntroImageProxy::localize() {
    // An empty clip has no tfGameIntro to write to. HighScorePage removes that field and does not
    // call this.
    if (!_row) return;
    platform::library::childOf<platform::TextField>(*_view, _row->introClip, u"tfGameIntro"_s)
        ->setText(L::i18n(_row->introTextId));
}

}  // namespace games
