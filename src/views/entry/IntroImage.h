#pragma once

#include "platform/io/FileSystem.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>

namespace views {

// The decoder of one intro picture file of the app storage folder: it decodes
// the file's bytes on a later turn of the event thread and can delete the
// file. Destroying it or calling cancel() drops a decoding still to come.
class IntroImage {
public:
    IntroImage(platform::io::FileSystem& files, QString path);
    ~IntroImage();

    const QString& path() const { return _path; }

    // Decodes on a later turn; `done` hears the end, successful or not (a
    // failure writes "ERROR loading " + the reader's text).
    void load(const QByteArray& bytes, std::function<void()> done);
    void cancel();

    bool decoded() const { return !_image.isNull(); }
    const QImage& image() const { return _image; }
    // The picture scaled to `width` pixels, its proportions kept, smoothly.
    QImage scaledToWidth(int width) const;
    // Drops the pixel data.
    void release() { _image = QImage(); }

    // Deletes the file; a failure writes "ERROR deleting file\n" + the reason.
    bool deleteFile();

private:
    platform::io::FileSystem& _files;
    QString _path;
    QImage _image;
    // The decode of the latest load.
    platform::Scope _pending;
};

}  // namespace views
