/*
 * Decodes picture bytes on a deferred turn, so load() returns before there is an image and reports
 * through its callback. _pending holds the decode still waiting; a new load() or cancel() clears
 * it, and its callback is then not called.
 */
#include "views/entry/IntroImage.h"

#include "core/Log.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <QBuffer>
#include <QImageReader>

using namespace Qt::StringLiterals;
using namespace core;

namespace views {

IntroImage::IntroImage(platform::io::FileSystem& files, QString path)
    : _files(files), _path(std::move(path)) {}

IntroImage::~IntroImage() = default;

void IntroImage::load(const QByteArray& bytes, std::function<void()> done) {
    _pending.clear();
    // The lambda keeps its own copy of the bytes, as the caller's array may be gone when it runs.
    platform::Context::current().scheduler().defer(_pending, [this, bytes, done = std::move(done)] {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        QImage image = reader.read();
        // A failed read leaves _image as it was, so after a first load it is still null and
        // decoded() says false. `done` is called either way, since the folder counts ends and not
        // successes.
        if (image.isNull())
            Log::log(u"ERROR loading "_s + reader.errorString());
        else
            _image = std::move(image);
        if (done) done();
    });
}

void IntroImage::cancel() {
    _pending.clear();
}

QImage IntroImage::scaledToWidth(int width) const {
    if (_image.isNull()) return {};
    return _image.scaledToWidth(width, Qt::SmoothTransformation);
}

bool IntroImage::deleteFile() {
    if (_files.remove(platform::io::Root::Storage, _path)) return true;
    Log::log(u"ERROR deleting file\n"_s + u"cannot delete "_s + _path);
    return false;
}

}  // namespace views
