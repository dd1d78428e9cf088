#pragma once

#include "platform/display/Sprite.h"
#include "platform/net/HttpLoader.h"
#include "platform/runtime/Scope.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace platform::library {
class ContentModule;
}

namespace core {
class ExternalMvxEnum;
}  // namespace core

namespace views {

class LoadingBar;
class NoContent;

// A page whose content is a module of the chain's web server: each opening
// downloads the module and its detached signature anew (no cache, no
// back-end headers) behind the small spinner, runs the module only once its
// signature, over its file name and bytes, verifies with the trusted key (so
// a module served under another module's name does not run), and tells it
// the language then and at every language change while the page is shown. A failed download or a
// module that fails the check shows the no-content panel. Removed from the
// stage, the page ends its downloads and tells the module nothing more.
class AbstractExternalContent : public platform::Sprite {
public:
    static constexpr platform::Millis IDLE_TIMEOUT{10000};

    explicit AbstractExternalContent(const core::ExternalMvxEnum& module);
    ~AbstractExternalContent() override;

    const core::ExternalMvxEnum& module() const { return _module; }
    // The spinner while the download runs, else null.
    const std::shared_ptr<LoadingBar>& spinner() const { return _spinner; }
    // The running module, else null.
    const std::shared_ptr<platform::library::ContentModule>& content() const { return _content; }
    // The panel after a failure, else null.
    const std::shared_ptr<NoContent>& noContent() const { return _noContent; }

protected:
    // The download has ended with the module's bytes and its signature file.
    virtual void onMvxLoaded(const QByteArray& module, const QByteArray& signature);
    // The download failed, or what came is no module that may run.
    virtual void onError(const QString& why);
    void onRemovedFromStage() override;

private:
    struct Download {
        platform::net::HttpLoader loader;
        int status = 0;
        bool done = false;
    };
    void fetch(Download& download, const QString& url);
    void onPartLoaded();
    void endDownloads();
    void onLanguageChanged();

    const core::ExternalMvxEnum& _module;
    Download _mvx;
    Download _signature;
    std::shared_ptr<LoadingBar> _spinner;
    std::shared_ptr<platform::library::ContentModule> _content;
    std::shared_ptr<NoContent> _noContent;
    // The two downloads' notices, ended together.
    platform::Scope _downloadScope;
    platform::Scope _scope;  // last
};

}  // namespace views
