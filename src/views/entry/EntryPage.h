#pragma once

#include "core/ConfigSequence.h"
#include "platform/display/Sprite.h"
#include "views/entry/IntroFolder.h"
#include "views/entry/IntroShow.h"
#include "views/entry/IntroSync.h"

#include <QJsonObject>

#include <memory>
#include <vector>

namespace views {

class IntroVideo;

// The attract screen: keeps the intro media of the app storage folder in step
// with the intro configuration on the web server, then shows them one after
// the other at the full screen width, a picture for 10 s and a video until its
// end. Every tap goes to the hidden set-up gesture; a match asks the shell for
// the set-up page. A language change reloads all master data behind a
// full-screen bar while the show goes on. Removed from the stage, the page
// stops everything and never starts its show.
class EntryPage : public platform::Sprite {
public:
    static constexpr platform::Millis SWAP_IMAGE_DELAY = IntroShow::SWAP_IMAGE_DELAY;

    EntryPage();
    ~EntryPage() override;
    QString typeName() const override { return QStringLiteral("EntryPage"); }

    // The slides in list order (videos first, then pictures); empty until the
    // folder has been read.
    const std::vector<std::shared_ptr<platform::DisplayObject>>& slides() const { return _slides; }
    // The slide on the page now, or null.
    platform::DisplayObject* currentSlide() const;
    // The small spinner while the media are prepared, or null.
    const std::shared_ptr<platform::DisplayObject>& spinner() const { return _spinner; }
    const IntroShow* show() const { return _show.get(); }
    bool removed() const { return _removed; }

private:
    void onIntroConfig();
    void onIntroConfigFailed();
    void download(const QVector<IntroSync::Download>& list);
    void showFolder();
    void startShow(IntroFolder::Slides slides);
    void hideSlide(int index, std::function<void()> done);
    void showSlide(int index);
    void onTap(double stageX, double stageY);
    void onShowConfig();
    void onLanguageChanged();
    void onRemoved();

    platform::ListenerHandle _introComplete;
    platform::ListenerHandle _introFailed;
    platform::ListenerHandle _assetsLoaded;
    core::ConfigSequence _configSequence;
    IntroSync _sync;
    std::unique_ptr<IntroFolder> _folder;
    std::unique_ptr<IntroShow> _show;
    QJsonObject _config;
    std::shared_ptr<platform::DisplayObject> _spinner;
    std::vector<std::shared_ptr<platform::DisplayObject>> _slides;
    std::vector<std::shared_ptr<IntroVideo>> _videos;
    bool _removed = false;
    platform::Scope _scope;
};

}  // namespace views
