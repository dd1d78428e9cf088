#pragma once

#include "platform/io/QtFileSystem.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <memory>

namespace testsupport {

// How a device that has room for only some bytes says so.
enum class FullDiskAnswer {
    ShortWrite,   // the write itself takes fewer bytes
    FailedFlush,  // the write takes all into its buffer, the flush fails (Qt's commit then
                  // answers true over a short file)
    Silent,       // every call answers yes, the file beside holds fewer bytes
    LyingCommit,  // every call answers yes and counts every byte, the file placed is short
};

// The Qt file system's writers on a device that fails after `room` bytes of
// each file: only that many reach the real file beside, and the commit places
// what is there.
inline platform::io::FileWriters fullDiskWriters(qint64 room, FullDiskAnswer answer) {
    using platform::io::FileWriter;
    class Writer : public FileWriter {
    public:
        Writer(const QString& path, qint64 room, FullDiskAnswer answer)
            : _real(platform::io::saveFileWriter(path)), _room(room), _answer(answer) {}
        bool open() override { return _real->open(); }
        qint64 write(const QByteArray& bytes) override {
            const qint64 fits = std::clamp<qint64>(_room - _taken, 0, bytes.size());
            _real->write(bytes.left(fits));
            _taken += fits;
            _asked += bytes.size();
            if (fits < bytes.size()) _full = true;
            return _answer == FullDiskAnswer::ShortWrite ? fits : bytes.size();
        }
        bool flush() override {
            _real->flush();
            return !(_full && _answer == FullDiskAnswer::FailedFlush);
        }
        qint64 size() override { return _answer == FullDiskAnswer::LyingCommit ? _asked : _taken; }
        QString error() const override {
            const bool says = _full && (_answer == FullDiskAnswer::ShortWrite ||
                                        _answer == FullDiskAnswer::FailedFlush);
            return says ? QStringLiteral("No space left on device") : QString();
        }
        bool commit() override {
            _real->commit();
            return true;
        }
        void cancel() override { _real->cancel(); }

    private:
        std::unique_ptr<FileWriter> _real;
        qint64 _room;
        FullDiskAnswer _answer;
        qint64 _taken = 0;
        qint64 _asked = 0;
        bool _full = false;
    };
    return [room, answer](const QString& path) -> std::unique_ptr<FileWriter> {
        return std::make_unique<Writer>(path, room, answer);
    };
}

}  // namespace testsupport
