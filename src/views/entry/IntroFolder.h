#pragma once

#include "views/entry/IntroImage.h"

#include <QJsonObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace views {

// Reads the intro folder of the app storage folder into the slides of the
// show: every file is read whole; a file whose extension contains "mp4" (as
// written) is a video, any other a picture to decode. Unreadable files and
// empty pictures are deleted and left out. When every file left in the folder
// is done, pictures that did not decode are deleted and `ready` hears the
// videos (paths, in listing order) and the decoded pictures (in listing order).
class IntroFolder {
public:
    struct Slides {
        QStringList videos;
        std::vector<std::shared_ptr<IntroImage>> pictures;
    };

    IntroFolder(platform::io::FileSystem& files, std::function<void(Slides)> ready);
    ~IntroFolder();

    // `config` is only written to the debug log.
    void read(const QJsonObject& config);
    // Drops the decodings still running; `ready` is not called any more.
    void cancel();

    // Every picture decoder made, decoded or not.
    const std::vector<std::shared_ptr<IntroImage>>& decoders() const { return _decoders; }

private:
    // A file was left out: deleted, or counted as done when it cannot be.
    void skip(const QString& path);
    void checkProgress();

    platform::io::FileSystem& _files;
    std::function<void(Slides)> _ready;
    QStringList _videos;
    std::vector<std::shared_ptr<IntroImage>> _decoders;
    int _done = 0;
    bool _finished = false;
    bool _reading = false;
};

}  // namespace views
