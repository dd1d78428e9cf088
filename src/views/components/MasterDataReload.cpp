/*
 * Reloads all master data behind a full-screen loading bar. start() fades the bar in and then
 * calls fetch(), which listens to the API client before asking it to load. Whichever answer comes
 * first reaches end(), which fades the bar out and reports success only.
 */
#include "views/components/MasterDataReload.h"

#include "core/enum/MasterDataModeEnum.h"
#include "core/event/AppEvent.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "data/api/ApiMasterData.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "views/components/LoadingBar.h"

namespace tw = platform::tween;

std::shared_ptr<MasterDataReload> MasterDataReload::start(platform::Stage* stage,
                                                          std::function<void()> done) {
    std::shared_ptr<MasterDataReload> reload(new MasterDataReload());
    reload->done_ = std::move(done);
    // The object holds itself until end(), so the caller need not keep the returned pointer.
    reload->self_ = reload;
    reload->bar_ =
        std::make_shared<LoadingBar>(true, L::i18n(Index::LABEL_LOADING_PRODUCTS).toUpper());
    reload->bar_->setAlpha(0);
    // Off the stage there is no top to lay the bar on; the reload runs all the same.
    if (stage) stage->addChild(reload->bar_);
    // The delay and the fade take 0.5 s each, so the fetch begins one second after the start.
    tw::to(
        reload->_scope, *reload->bar_, 0.5,
        tw::Vars({{"alpha", 1}}).delay(0.5).ease(tw::ease::quadOut).onComplete([r = reload.get()] {
            r->fetch();
        }));
    return reload;
}

void MasterDataReload::fetch() {
    if (ended_) return;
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
    // One exchange can raise several of these events; the first decides the result.
    if (ended_) return;
    ended_ = true;
    _scope.clear();
    // Keeps the object alive to the end of this method, although it no longer holds itself.
    auto keep = std::move(self_);
    auto bar = bar_;
    // Captures the bar and not this object, which may be gone before the fade ends. For the same
    // reason the tween is not tied to the scope.
    tw::to(*bar, 0.3, tw::Vars({{"alpha", 0}}).ease(tw::ease::quadIn).onComplete([bar] {
        if (auto* parent = bar->parent()) parent->removeChild(bar.get());
    }));
    auto done = std::move(done_);
    // After a failure the callback is discarded without a call.
    if (completed && done) done();
}
