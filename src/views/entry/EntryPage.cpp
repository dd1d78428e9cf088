/*
 * Plays the intro as a chain of callbacks. The constructor fetches the intro configuration; the
 * answer or its failure goes to the sync object, which calls back to download files or to show the
 * folder. The folder reader then delivers videos and pictures, which become one list of slides,
 * and the show object decides by index which slide is hidden or shown. Taps are meanwhile fed to a
 * click sequence that can open the set-up. Removal ends every stage at once, and the removed flag
 * keeps late callbacks from restarting the chain.
 */
#include "views/entry/EntryPage.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "core/enum/ActionEnum.h"
#include "core/event/AppEvent.h"
#include "core/event/AssetEvent.h"
#include "core/i18n/L.h"
#include "data/AssetManager.h"
#include "data/api/ApiIntroConfig.h"
#include "data/models/vo/Asset.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/io/FileSystem.h"
#include "platform/runtime/Context.h"
#include "platform/tween/Tween.h"
#include "views/components/loading/LoadingBar.h"
#include "views/components/loading/MasterDataReload.h"
#include "views/entry/IntroVideo.h"

using namespace Qt::StringLiterals;
using namespace core;
using namespace data;

namespace views {

namespace tw = platform::tween;
using platform::DisplayEvent;
using platform::MouseEvent;

namespace {
// Looked up in the current context at each call, so a context must exist before a page is built.
platform::io::FileSystem& files() {
    return platform::Context::current().port<platform::io::FileSystem>();
}
}  // namespace

EntryPage::EntryPage()
    : _sync(files(),
            IntroSync::Hooks{[this](const QVector<IntroSync::Download>& list) { download(list); },
                             [this] { showFolder(); }}) {
    on<MouseEvent>(_scope, MouseEvent::CLICK,
                   [this](MouseEvent& e) { onTap(e.stageX(), e.stageY()); });
    addEventListener(_scope, DisplayEvent::REMOVED_FROM_STAGE, [this](platform::Event& e) {
        // Only the page's own removal ends it, not an event whose target is a slide or the
        // spinner.
        if (e.target() == this) onRemoved();
    });
    L::instance().addEventListener(_scope, AppEvent::LANGUAGE_CHANGED,
                                   [this](platform::Event&) { onLanguageChanged(); });

    auto spinner = std::make_shared<LoadingBar>(false, QString(), LoadingBar::SMALL);
    // The page has no background: until the show, the spinner is all that takes
    // taps, so the set-up gesture must reach the page through it.
    spinner->spinner()->setMouseEnabled(true);
    _spinner = spinner;
    _spinner->setPosition(ConfigManager::SCREEN.width() / 2.0,
                          ConfigManager::SCREEN.height() / 2.0);
    addChild(_spinner);

    _configSequence.addEventListener(_scope, AppEvent::SHOW_CONFIG,
                                     [this](platform::Event&) { onShowConfig(); });

    ApiIntroConfig& api = ApiIntroConfig::instance();
    _introComplete = api.addEventListener(_scope, platform::net::HttpLoader::COMPLETE,
                                          [this](platform::Event&) { onIntroConfig(); });
    _introFailed = api.addEventListener(_scope, platform::net::HttpLoader::IO_ERROR,
                                        [this](platform::Event&) { onIntroConfigFailed(); });
    // Comes after both listeners are in place, so that even an immediate answer finds them.
    api.fetch();
}

EntryPage::~EntryPage() {
    // A page that never reached the stage gets no removal event, so the cleanup is also run from
    // here; after a removal it does nothing.
    onRemoved();
}

platform::DisplayObject* EntryPage::currentSlide() const {
    // The shown index is negative while no slide is up. The pointer returned stays owned by
    // _slides.
    if (!_show || _show->shown() < 0) return nullptr;
    return _slides.at(_show->shown()).get();
}

void EntryPage::onIntroConfig() {
    // ApiIntroConfig is shared: with the listeners left on, a later fetch by someone else would
    // run the sync again.
    _introComplete.remove();
    _introFailed.remove();
    _config = ApiIntroConfig::instance().config();
    _sync.answered(_config);
}

void EntryPage::onIntroConfigFailed() {
    _introComplete.remove();
    _introFailed.remove();
    // _config keeps its initial value here, and showFolder hands that to the reader if the sync
    // still asks for the folder.
    _sync.fetchFailed();
}

void EntryPage::download(const QVector<IntroSync::Download>& list) {
    std::vector<Asset> assets;
    assets.reserve(list.size());
    for (const auto& d : list) assets.emplace_back(d.id, d.url, d.file);
    AssetManager& cache = AssetManager::instance();
    _assetsLoaded =
        cache.addEventListener(_scope, AssetEvent::ASSETS_LOADED, [this](platform::Event&) {
            // Taken off before the sync goes on, so that a later load through the shared cache is
            // not reported as this one.
            _assetsLoaded.remove();
            _sync.downloadsDone();
        });
    cache.start(assets, ConfigManager::PATH_INTRO_DIRECTORY);
}

void EntryPage::showFolder() {
    if (_removed) return;
    // Stored before reading starts, so that onRemoved has a reader to cancel.
    _folder = std::make_unique<IntroFolder>(
        files(), [this](IntroFolder::Slides slides) { startShow(std::move(slides)); });
    _folder->read(_config);
}

void EntryPage::startShow(IntroFolder::Slides slides) {
    if (_removed) return;
    if (_spinner) removeChild(_spinner);
    _spinner.reset();

    // Runs in step with _slides: entry i tells whether slide i is a video.
    std::vector<bool> isVideo;
    for (const QString& path : slides.videos) {
        // The index is the video's future place in _slides, taken before it is added. Videos come
        // first: two videos and three pictures get 0 and 1, then 2 to 4.
        const int index = int(_slides.size());
        auto video = std::make_shared<IntroVideo>(path, [this, index] {
            // The show is made only after all slides, so a video may not count on it being there.
            if (_show) _show->videoEnded(index);
        });
        video->setName(path.section(QLatin1Char('/'), -1));
        _videos.push_back(video);
        _slides.push_back(video);
        isVideo.push_back(true);
    }
    for (const auto& picture : slides.pictures) {
        // The scaled copy is what the page keeps. A picture already as wide
        // as the screen comes back shared: released first, the bitmap holds
        // it alone and may move it into huge pages, which the cross-fade
        // walks whole.
        QImage scaled = picture->scaledToWidth(ConfigManager::SCREEN.width());
        picture->release();
        auto bitmap = std::make_shared<platform::Bitmap>(std::move(scaled), true);
        // Named after its file, so that a tree dump tells the slides apart.
        bitmap->setName(picture->path().section(QLatin1Char('/'), -1));
        _slides.push_back(bitmap);
        isVideo.push_back(false);
    }
    // With nothing to play no show is made; the spinner is already gone and currentSlide stays
    // null.
    if (_slides.empty()) return;
    _show = std::make_unique<IntroShow>(
        isVideo, IntroShow::Hooks{
                     [this](int i, std::function<void()> done) { hideSlide(i, std::move(done)); },
                     [this](int i) { showSlide(i); }});
    _show->start();
}

void EntryPage::hideSlide(int index, std::function<void()> done) {
    auto slide = _slides.at(index);
    tw::to(_scope, slide, 0.2,
           tw::Vars{{"alpha", 0}}.ease(tw::ease::quadIn).onComplete([this, slide, done] {
               // The slide may have left the page during the fade, so its parent is checked before
               // it is removed.
               if (slide->parent() == this) removeChild(slide);
               // Reported only after the slide is off the page, so that the show can go on from
               // there.
               done();
           }));
}

void EntryPage::showSlide(int index) {
    auto slide = _slides.at(index);
    // A new slide starts opaque, so it is made transparent before it is added; otherwise it would
    // flash up ahead of the fade.
    slide->setAlpha(0);
    addChild(slide);
    tw::to(_scope, slide, 0.3, tw::Vars{{"alpha", 1}}.ease(tw::ease::quadOut));
    // The cast gives null for a picture, which needs no start; a video plays from the beginning of
    // its fade-in.
    if (auto* video = dynamic_cast<IntroVideo*>(slide.get())) video->start();
}

void EntryPage::onTap(double stageX, double stageY) {
    _configSequence.addClick(stageX, stageY);
}

void EntryPage::onShowConfig() {
    Log::log(u"onShowConfig: "_s + (stage() ? stage()->typeName() : u"null"_s));
    // Off the stage there is no one to open the set-up for, so the gesture ends with the log line.
    if (!stage()) return;
    AppEvent event(AppEvent::ACTION_SELECTED, &ActionEnum::CONFIG, true);
    dispatchEvent(event);
}

// The page has no texts of its own: the reload only renews the models.
void EntryPage::onLanguageChanged() {
    MasterDataReload::start(stage());
}

void EntryPage::onRemoved() {
    // Reached from both the removal event and the destructor; the second call stops here.
    if (_removed) return;
    _removed = true;
    // First the listeners and tweens go, then the reader and the show stop, and only then are
    // videos and pixels given up, so nothing still running works on emptied slides.
    _scope.clear();
    if (_folder) _folder->cancel();
    if (_show) _show->stop();
    for (const auto& video : _videos) video->disposeVideo();
    for (const auto& slide : _slides)
        if (auto* bitmap = dynamic_cast<platform::Bitmap*>(slide.get()))
            bitmap->setBitmapData(QImage());
    // Covers the decoders that startShow did not get to release; without a folder the list is
    // empty.
    for (const auto& decoder :
         _folder ? _folder->decoders() : std::vector<std::shared_ptr<IntroImage>>{})
        decoder->release();
}

}  // namespace views
