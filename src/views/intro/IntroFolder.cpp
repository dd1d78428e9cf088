/*
 * Collects the intro folder's videos as paths and its pictures as decoders, and passes both to
 * ready_ when no file is left to wait for. read() walks the listing, counting videos at once and
 * pictures when their decoder calls back; skip() takes unusable files out. checkProgress() runs
 * after the walk and after each callback. Both cancel() and the hand-over set finished_, after
 * which no slides go out.
 */
#include "views/intro/IntroFolder.h"

#include "core/ConfigManager.h"
#include "core/Log.h"

#include <QFileInfo>
#include <QJsonDocument>

using platform::io::Root;

IntroFolder::IntroFolder(platform::io::FileSystem& files, std::function<void(Slides)> ready)
    : files_(files), ready_(std::move(ready)) {}

IntroFolder::~IntroFolder() {
    cancel();
}

void IntroFolder::read(const QJsonObject& config) {
    const QString folder = ConfigManager::PATH_INTRO_DIRECTORY;
    files_.mkdir(Root::Storage, folder);
    const QString configText =
        QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact));
    // Checks wait until every file of the listing has been looked at.
    reading_ = true;
    const QStringList names = files_.list(Root::Storage, folder);
    for (const QString& name : names) {
        if (finished_) return;
        const QString path = folder + name;
        const QString extension = QFileInfo(name).suffix();
        Log::log(configText);
        Log::log(QStringLiteral("FILE: ") + name);
        Log::log(QStringLiteral("FILE: ") + extension);
        const std::optional<QByteArray> bytes = files_.read(Root::Storage, path);
        if (!bytes) {
            Log::log(QStringLiteral("ERROR reading bytes ") + path);
            skip(path);
            continue;
        }
        if (extension.contains(QStringLiteral("mp4"))) {
            ++done_;
            videos_.append(path);
            continue;
        }
        if (bytes->isEmpty()) {
            Log::log(QStringLiteral("ERROR reading bytes ") + path);
            skip(path);
            continue;
        }
        auto decoder = std::make_shared<IntroImage>(files_, path);
        decoders_.push_back(decoder);
        decoder->load(*bytes, [this] {
            ++done_;
            checkProgress();
        });
    }
    reading_ = false;
    // An empty folder never starts the show: the spinner stays.
    if (!names.isEmpty()) checkProgress();
}

void IntroFolder::skip(const QString& path) {
    // Only a file that could not be deleted is counted, because it still appears in the listing
    // that done_ is measured against.
    if (!files_.remove(Root::Storage, path)) {
        Log::log(QStringLiteral("ERROR deleting file\n") + QStringLiteral("cannot delete ") + path);
        ++done_;
    }
}

void IntroFolder::checkProgress() {
    if (finished_ || reading_) return;
    const int inFolder = files_.list(Root::Storage, ConfigManager::PATH_INTRO_DIRECTORY).size();
    if (done_ < inFolder) return;
    finished_ = true;
    Slides slides;
    slides.videos = videos_;
    // Failed pictures are deleted only now, when the counting is over. Deleted earlier, one failed
    // picture would give done_ 1 and, with a second still decoding, one file in the folder: the
    // check would pass without the second.
    for (const auto& decoder : decoders_) {
        if (decoder->decoded())
            slides.pictures.push_back(decoder);
        else
            decoder->deleteFile();
    }
    ready_(std::move(slides));
}

void IntroFolder::cancel() {
    finished_ = true;
    // The callbacks given to the decoders capture `this`, so the destructor comes through here
    // too.
    for (const auto& decoder : decoders_) decoder->cancel();
}
