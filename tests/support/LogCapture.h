#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <sys/types.h>
#include <unistd.h>
#include <cstdio>

namespace testsupport {

// Everything written to stderr while it lives, for the tests of what reaches the
// terminal; stderr is restored when it goes.
class StderrCapture {
public:
    StderrCapture() : _file(std::tmpfile()) {
        std::fflush(stderr);
        _saved = ::dup(STDERR_FILENO);
        ::dup2(::fileno(_file), STDERR_FILENO);
    }
    ~StderrCapture() {
        std::fflush(stderr);
        ::dup2(_saved, STDERR_FILENO);
        ::close(_saved);
        std::fclose(_file);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    QString text() const {
        std::fflush(stderr);
        const int fd = ::fileno(_file);
        QByteArray bytes(qsizetype(::lseek(fd, 0, SEEK_END)), '\0');
        const ssize_t read = ::pread(fd, bytes.data(), size_t(bytes.size()), 0);
        return QString::fromUtf8(bytes.left(read < 0 ? 0 : qsizetype(read)));
    }

private:
    std::FILE* _file;
    int _saved;
};

// Qt logging rules for the logging areas while it lives (the process's rules are
// global); the built-in defaults return when it goes.
class LogRules {
public:
    explicit LogRules(const QString& rules) { QLoggingCategory::setFilterRules(rules); }
    ~LogRules() { QLoggingCategory::setFilterRules(QString()); }
    LogRules(const LogRules&) = delete;
    LogRules& operator=(const LogRules&) = delete;
};

}  // namespace testsupport
