#pragma once

#include "platform/io/FileSystem.h"

#include <QJsonObject>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

namespace views {

// Keeps the intro folder of the app storage folder in step with the intro
// configuration on the web server. The stored copy of the configuration (in
// the documents folder) is compared with the fetched one: a newer
// "lastUpdate" empties the folder first; the first run, and a copy that cannot
// be read, only fetch what is missing. The downloads themselves are the
// page's (`download`, answered by downloadsDone()); at the end comes
// `showFolder`.
class IntroSync {
public:
    struct Download {
        QString id;
        QString url;
        QString file;
    };

    struct Hooks {
        std::function<void(const QVector<Download>&)> download;
        std::function<void()> showFolder;
    };

    IntroSync(platform::io::FileSystem& files, Hooks hooks);

    // The configuration could not be fetched.
    void fetchFailed();
    // The fetched configuration (an empty object when the answer held none).
    void answered(const QJsonObject& config);
    // Every download asked for has ended, however.
    void downloadsDone();

    // Whether a media file name of the configuration stays in its folder; a
    // name that would leave it is left out with a debug line.
    static bool isSafeName(const QJsonValue& entry);
    static std::optional<double> lastUpdate(const QJsonObject& config);

private:
    void download();
    void emptyFolder();

    platform::io::FileSystem& _files;
    Hooks _hooks;
    QJsonObject _answer;
    bool _downloading = false;
};

}  // namespace views
