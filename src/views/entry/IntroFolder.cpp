/*
 * Turns the files of the intro folder into video paths and decoded pictures, handed over once.
 * read() sorts the listing, skip() removes what cannot be used, and each picture's decoder reports
 * back on a later turn. read() and those reports both end in checkProgress(), which compares the
 * files done with the files still in the folder. As _finished is never cleared, an instance serves
 * a single read.
 */
#include "views/entry/IntroFolder.h"

#include "core/ConfigManager.h"
#include "core/Log.h"

#include <QFileInfo>
#include <QJsonDocument>

using namespace Qt::StringLiterals;
using namespace core;

namespace views {

using platform::io::Root;

IntroFolder::IntroFolder(platform::io::FileSystem& files, std::function<void(Slides)> ready)
    : _files(files), _ready(std::move(ready)) {}

IntroFolder::~IntroFolder() {
    cancel();
}

void IntroFolder::read(const QJsonObject& config) {
    const QString folder = ConfigManager::PATH_INTRO_DIRECTORY;
    _files.mkdir(Root::Storage, folder);
    const QString configText =
        QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact));
    // Checks wait until every file of the listing has been looked at.
    _reading = true;
    const QStringList names = _files.list(Root::Storage, folder);
    for (const QString& name : names) {
        if (_finished) return;
        const QString path = folder + name;
        const QString extension = QFileInfo(name).suffix();
        Log::log(configText);
        Log::log(u"FILE: "_s + name);
        Log::log(u"FILE: "_s + extension);
        const std::optional<QByteArray> bytes = _files.read(Root::Storage, path);
        if (!bytes) {
            Log::log(u"ERROR reading bytes "_s + path);
            skip(path);
            continue;
        }
        // The suffix decides alone: a video's bytes are not looked at, and it goes out as a path.
        if (extension.contains(u"mp4"_s)) {
            ++_done;
            _videos.append(path);
            continue;
        }
        if (bytes->isEmpty()) {
            Log::log(u"ERROR reading bytes "_s + path);
            skip(path);
            continue;
        }
        auto decoder = std::make_shared<IntroImage>(_files, path);
        _decoders.push_back(decoder);
        decoder->load(*bytes, [this] {
            ++_done;
            checkProgress();
        });
    }
    _reading = false;
    // An empty folder never starts the show: the spinner stays.
    if (!names.isEmpty()) checkProgress();
}

// A deleted file drops out of the listing that checkProgress() counts, so it needs no tick in
// _done. One that stays is still listed and must be counted, or the total is never reached.
void IntroFolder::skip(const QString& path) {
    if (!_files.remove(Root::Storage, path)) {
        Log::log(u"ERROR deleting file\n"_s + u"cannot delete "_s + path);
        ++_done;
    }
}

void IntroFolder::checkProgress() {
    if (_finished || _reading) return;
    // Listed afresh because skip() shrinks the folder. With a video, a good picture and an empty
    // picture that was deleted, two files are left: the video makes _done 1, the picture's report
    // makes it 2, and the slides go out.
    const int inFolder = _files.list(Root::Storage, ConfigManager::PATH_INTRO_DIRECTORY).size();
    if (_done < inFolder) return;
    _finished = true;
    Slides slides;
    slides.videos = _videos;
    for (const auto& decoder : _decoders) {
        if (decoder->decoded())
            slides.pictures.push_back(decoder);
        else
            decoder->deleteFile();
    }
    _ready(std::move(slides));
}

void IntroFolder::cancel() {
    _finished = true;
    for (const auto& decoder : _decoders) decoder->cancel();
}

}  // namespace views
