#pragma once

#include "platform/runtime/Scope.h"

#include <QImage>
#include <QString>

#include <functional>

namespace views {

// One picture of the image cache, as the picture boxes and the plate rows
// show it: asked of the cache when its file is missing, then read from the
// file and decoded. A file that does not decode is deleted, so that the next
// load fetches it again.
//
// While it waits it listens for the end of the cache's queue. When its owner
// leaves the display tree it calls abandon(): a request still waiting cancels
// the cache's whole queue, as the cache has no way to drop a single download.
class CachedPicture {
public:
    CachedPicture() = default;
    CachedPicture(const CachedPicture&) = delete;
    CachedPicture& operator=(const CachedPicture&) = delete;

    // Whether the file is in the app storage folder.
    static bool cached(const QString& file);
    // The file read whole and decoded; a null picture when it does not decode,
    // in which case the file has been deleted.
    static QImage decode(const QString& file);

    // Asks the cache for `file` from `url`; `loaded` runs once the cache's
    // queue has ended (at once when the file is there), with the file present
    // or not. A name that would leave the storage folder is refused and
    // `loaded` never runs.
    bool fetch(const QString& file, const QString& url, std::function<void()> loaded);
    bool waiting() const { return _waiting; }
    void abandon();
    void stop();

private:
    bool _waiting = false;
    platform::Scope _scope;  // last
};

}  // namespace views
