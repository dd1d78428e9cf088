#include "views/components/loading/MasterDataReload.h"

#include "core/enum/MasterDataModeEnum.h"
#include "core/event/AppEvent.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "data/api/ApiMasterData.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "views/components/loading/LoadingBar.h"

using namespace core;
using namespace data;

namespace views {

namespace tw = platform::tween;

std::shared_ptr<MasterDataReload> MasterDataReload::start(platform::Stage* stage,
                                                          std::function<void()> done) {
    std::shared_ptr<MasterDataReload> reload(new MasterDataReload());
    reload->_done = std::move(done);
    reload->_self = reload;
    reload->_bar =
        std::make_shared<LoadingBar>(true, L::i18n(Index::LABEL_LOADING_PRODUCTS).toUpper());
    reload->_bar->setAlpha(0);
    // Off the stage there is no top to lay the bar on; the reload runs all the same.
    if (stage) stage->addChild(reload->_bar);
    tw::to(
        reload->_scope, *reload->_bar, 0.5,
        tw::Vars({{"alpha", 1}}).delay(0.5).ease(tw::ease::quadOut).onComplete([r = reload.get()] {
            r->fetch();
        }));
    return reload;
}

void MasterDataReload::fetch() {
    if (_ended) return;
    ApiMasterData& api = ApiMasterData::instance();
    api.addEventListener(_scope, AppEvent::LOADING_COMPLETE,
                         [this](platform::Event&) { end(true); });
    // The client handles its own answers first: an exchange that ends without
    // its announcement was a failed load.
    api.addEventListener(_scope, AbstractApi::CLEAR, [this](platform::Event&) { end(false); });
    api.addEventListener(_scope, platform::net::HttpLoader::COMPLETE,
                         [this](platform::Event&) { end(false); });
    api.fetch(MasterDataModeEnum::LOAD_ALL);
}

void MasterDataReload::end(bool completed) {
    if (_ended) return;
    _ended = true;
    _scope.clear();
    // The fade-out holds the reload until its bar has left: not the reload
    // itself, so that a fade that never ends (the run ends first) frees it.
    auto self = std::move(_self);
    tw::to(_scope, *_bar, 0.3,
           tw::Vars({{"alpha", 0}}).ease(tw::ease::quadIn).onComplete([this, self] {
               if (auto* parent = _bar->parent()) parent->removeChild(_bar.get());
           }));
    auto done = std::move(_done);
    if (completed && done) done();
}

}  // namespace views
