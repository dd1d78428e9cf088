/*
 * Fetches one picture through the shared image cache and decodes it from app storage. fetch()
 * listens for the end of the cache's queue, and the caller then uses decode() to get the image.
 */
#include "views/components/CachedPicture.h"

#include "core/Log.h"
#include "core/event/AssetEvent.h"
#include "data/AssetManager.h"
#include "platform/io/FileSystem.h"
#include "platform/runtime/Context.h"

using namespace Qt::StringLiterals;
using namespace core;
using namespace data;

namespace views {

using platform::io::Root;

namespace {
platform::io::FileSystem& files() {
    return platform::Context::current().port<platform::io::FileSystem>();
}
}  // namespace

bool CachedPicture::cached(const QString& file) {
    return platform::io::isPlainFileName(file) && files().exists(Root::Storage, file);
}

QImage CachedPicture::decode(const QString& file) {
    QImage image;
    // A refused name returns before the removal below, so only plain names in the storage folder
    // can be deleted.
    if (!platform::io::isPlainFileName(file)) return image;
    if (auto bytes = files().read(Root::Storage, file)) image.loadFromData(*bytes);
    if (image.isNull()) {
        Log::log(u"picture does not decode, deleted: "_s + file);
        files().remove(Root::Storage, file);
    }
    return image;
}

bool CachedPicture::fetch(const QString& file, const QString& url, std::function<void()> loaded) {
    // One request at a time: an earlier one is dropped and its callback never runs.
    stop();
    if (!platform::io::isPlainFileName(file) || url.isEmpty()) {
        Log::log(u"picture file refused: "_s + file);
        return false;
    }
    AssetManager& cache = AssetManager::instance();
    // Listening first: a file that is there is announced inside loadImage.
    _waiting = true;
    cache.addEventListener(_scope, AssetEvent::ASSETS_LOADED,
                           [this, loaded = std::move(loaded)](platform::Event&) {
                               // stop() clears the scope that holds this very listener, so the
                               // callback is copied out first. Because waiting has ended by the
                               // time it runs, the callback may call fetch() again.
                               auto done = loaded;
                               stop();
                               done();
                           });
    cache.loadImage(file, url);
    return true;
}

void CachedPicture::stop() {
    _waiting = false;
    _scope.clear();
}

void CachedPicture::abandon() {
    // Without a request of its own this object must not cancel the queue, which other pictures
    // share.
    if (!waiting()) return;
    AssetManager& cache = AssetManager::instance();
    if (cache.loading()) cache.cancel();
    stop();
}

}  // namespace views
