/*
 * Checks how IntroSync brings the media folder in line with a fetched configuration, using the
 * copy of the last one in the documents root. answered() compares the two lastUpdate values and
 * either shows the folder at once or passes a download list to the first hook; downloadsDone()
 * then stores the answer as the new copy and runs the second hook. Since the answer is stored only
 * after the downloads, a run that breaks off in between leaves an older time behind and the next
 * one fetches again.
 */
#include "core/ConfigManager.h"
#include "core/Log.h"
#include "platform/io/MemoryFileSystem.h"
#include "platform/io/QtFileSystem.h"
#include "support/ContextFixture.h"
#include "support/FullDisk.h"
#include "views/entry/IntroSync.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

using namespace core;
using namespace views;

using platform::io::Root;

class IntroSyncTest : public testsupport::ContextTest {
protected:
    // The setting supplies the host part of the download addresses, so it goes in before the sync
    // is built; that is why sync is made in the body and held by pointer.
    IntroSyncTest() {
        context.setSetting("staticBase", "https://static.test/");
        sync = std::make_unique<IntroSync>(
            files, IntroSync::Hooks{[this](const QVector<IntroSync::Download>& list) {
                                        // Taken inside the hook, so a test can see what was on
                                        // disk at the moment the downloads were asked for.
                                        copyAtDownload = copy();
                                        downloads.append(list);
                                        ++downloadCalls;
                                    },
                                    [this] { ++folderShown; }});
    }

    QString copyPath() const { return ConfigManager::PATH_INTRO_CONFIG_FILE(); }
    QString copy() const {
        // The marker tells a missing copy from an empty one.
        return QString::fromUtf8(files.read(Root::Documents, copyPath()).value_or("<none>"));
    }
    void putMedia(const QStringList& names) {
        for (const QString& n : names) files.write(Root::Storage, "img_intro/" + n, "bytes");
    }
    QStringList media() const { return files.list(Root::Storage, "img_intro/"); }
    static QJsonObject config(double lastUpdate, const QStringList& images) {
        return QJsonObject{{"lastUpdate", lastUpdate},
                           {"images", QJsonArray::fromStringList(images)}};
    }
    // QJsonObject keeps its keys sorted, so equal objects give equal text whatever order they were
    // filled in, and copies can be compared as strings.
    static QString text(const QJsonObject& o) {
        return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    }

    platform::io::MemoryFileSystem files;
    std::unique_ptr<IntroSync> sync;
    QVector<IntroSync::Download> downloads;
    QString copyAtDownload;
    int downloadCalls = 0;
    int folderShown = 0;
};

TEST_F(IntroSyncTest, FirstRunWritesTheZeroCopyBeforeDownloadingAndTheAnswerAfter) {
    putMedia({"a.jpg"});
    const QJsonObject answer = config(7, {"a.jpg", "b.mp4"});
    sync->answered(answer);

    EXPECT_EQ(copyAtDownload, "{\"lastUpdate\":0}");
    EXPECT_TRUE(logContains("*** write timestamp {\"lastUpdate\":0}"));
    ASSERT_EQ(downloads.size(), 2);
    EXPECT_EQ(downloads[0].id, "0");
    EXPECT_EQ(downloads[0].url, "https://static.test/dorv2_landscape_assets/img_intro/a.jpg");
    EXPECT_EQ(downloads[1].file, "b.mp4");
    EXPECT_EQ(media(), QStringList{"a.jpg"}) << "the first run empties nothing";
    EXPECT_EQ(folderShown, 0);

    sync->downloadsDone();
    EXPECT_EQ(copy(), text(answer));
    EXPECT_EQ(folderShown, 1);
}

TEST_F(IntroSyncTest, TheAnswerIsLoggedAfterTheCacheHasStarted) {
    // A cache that holds every file already ends at once, inside its start.
    IntroSync atOnce(files, IntroSync::Hooks{[&](const QVector<IntroSync::Download>&) {
                                                 // The lambda refers to atOnce inside its own
                                                 // initialiser. That works because the hook first
                                                 // runs from answered(), when the object is complete;
                                                 // downloadsDone() is then called while answered() is
                                                 // still on the stack.
                                                 Log::log("cache started");
                                                 atOnce.downloadsDone();
                                             },
                                             [] { Log::log("folder shown"); }});
    const QJsonObject answer = config(3, {"a.jpg"});
    atOnce.answered(answer);
    const QStringList lines = context.logLines();
    // Cut at the first line of interest, because the zero timestamp is logged before it.
    EXPECT_EQ(lines.mid(lines.indexOf("*** cache started")),
              (QStringList{"*** cache started", "*** folder shown", "*** " + text(answer)}));
}

TEST_F(IntroSyncTest, StoredTimeDecidesBetweenEmptyingAndKeepingTheFolder) {
    struct Case {
        const char* name;
        double fetched;
        bool downloads;
    };
    // The stored time is 5. Only a strictly greater time starts a download: 6 does, while 5 and 4
    // leave both the folder and the copy as they are.
    const Case cases[] = {{"same", 5, false}, {"older", 4, false}, {"newer", 6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigned in place, so that sync goes on working with the same object while its contents
        // start afresh.
        files = platform::io::MemoryFileSystem();
        downloads.clear();
        downloadCalls = folderShown = 0;
        files.writeText(Root::Documents, copyPath(), text(config(5, {"old.jpg"})));
        // unlisted.jpg appears in neither configuration; it shows that keeping the folder does not
        // prune it either.
        putMedia({"old.jpg", "unlisted.jpg"});

        const QJsonObject answer = config(c.fetched, {"new.jpg", "old.jpg"});
        sync->answered(answer);
        if (c.downloads) {
            EXPECT_TRUE(media().isEmpty()) << "a newer time empties the folder first";
            ASSERT_EQ(downloads.size(), 2);
            EXPECT_EQ(downloads[0].file, "new.jpg");
            sync->downloadsDone();
            EXPECT_EQ(copy(), text(answer));
        } else {
            EXPECT_EQ(downloadCalls, 0);
            EXPECT_EQ(media(), (QStringList{"old.jpg", "unlisted.jpg"}));
            EXPECT_EQ(copy(), text(config(5, {"old.jpg"})));
        }
        // Once on both roads: straight from answered() when nothing is fetched, otherwise from
        // downloadsDone().
        EXPECT_EQ(folderShown, 1);
    }
}

TEST_F(IntroSyncTest, ACopyThatCannotBeReadRefetchesWithoutEmptying) {
    // Broken JSON, valid JSON that is not an object, and an object without lastUpdate are treated
    // alike. None yields a time to compare, so everything listed is fetched, but the media on disk
    // are not known to be outdated and stay.
    for (const char* stored : {"{not json", "[1,2]", "{\"images\":[]}"}) {
        SCOPED_TRACE(stored);
        files = platform::io::MemoryFileSystem();
        downloads.clear();
        files.writeText(Root::Documents, copyPath(), stored);
        putMedia({"kept.jpg"});
        // Without this the error of the first pass would satisfy the check in the later ones.
        context.clearLog();

        sync->answered(config(1, {"kept.jpg", "new.jpg"}));
        EXPECT_TRUE(logContains("*** ERROR json " + copyPath() + "could not be parsed"));
        EXPECT_EQ(downloads.size(), 2);
        EXPECT_EQ(media(), QStringList{"kept.jpg"});
        sync->downloadsDone();
        EXPECT_EQ(copy(), text(config(1, {"kept.jpg", "new.jpg"})));
    }
}

TEST_F(IntroSyncTest, NoConfigurationOrNoFetchShowsTheFolder) {
    sync->fetchFailed();
    EXPECT_TRUE(logContains("*** ERROR fetching update time json"));
    EXPECT_EQ(folderShown, 1);

    // An answer without a list of media: the first copy is written all the same.
    sync->answered(QJsonObject{});
    EXPECT_EQ(copy(), "{\"lastUpdate\":0}");
    EXPECT_EQ(downloadCalls, 0);
    EXPECT_EQ(folderShown, 2);
    sync->downloadsDone();
    EXPECT_EQ(folderShown, 2) << "no download was asked for";
}

TEST_F(IntroSyncTest, NamesThatWouldLeaveTheFolderAreSkipped) {
    // The rejected entries hold a parent step, a subfolder, an absolute path, a drive colon, a
    // backslash, a NUL character, a bare "..", an empty name and a number. Accepted are positions
    // 1 and 10, which become the ids.
    const QJsonObject answer{
        {"lastUpdate", 1},
        {"images",
         QJsonArray{"../escape.jpg", "ok.jpg", "sub/x.jpg", "/abs.jpg", "C:x.jpg", "a\\b.jpg",
                    QString("nul") + QChar(0) + ".jpg", "..", "", 3, "fine.mp4"}}};
    sync->answered(answer);
    ASSERT_EQ(downloads.size(), 2);
    EXPECT_EQ(downloads[0].file, "ok.jpg");
    EXPECT_EQ(downloads[0].id, "1") << "ids keep the entry's position";
    EXPECT_EQ(downloads[1].file, "fine.mp4");
    EXPECT_EQ(downloads[1].id, "10");
    // The entry is logged wrapped in a JSON array, which keeps a number distinguishable from a
    // string.
    EXPECT_TRUE(logContains("intro medium skipped, not a plain file name: [\"../escape.jpg\"]"));
    EXPECT_TRUE(logContains("intro medium skipped, not a plain file name: [3]"));
}

// Left as they are, # would begin a fragment and ? a query, and the server would be asked for a
// different name.
TEST_F(IntroSyncTest, ANameIsOneEncodedSegmentOfItsAddress) {
    sync->answered(QJsonObject{{"lastUpdate", 1}, {"images", QJsonArray{"a#1.jpg", "b?.mp4"}}});
    ASSERT_EQ(downloads.size(), 2);
    const QString base = ConfigManager::URL_INTRO_IMAGES();
    EXPECT_EQ(downloads[0].url, base + "a%231.jpg");
    EXPECT_EQ(downloads[0].file, "a#1.jpg") << "the file keeps its own name";
    EXPECT_EQ(downloads[1].url, base + "b%3F.mp4");
}

// The copy is written whole or not at all: on a full disk the old one stays.
TEST_F(IntroSyncTest, OnAFullDiskTheOldCopyStaysWhole) {
    QTemporaryDir dir;
    const QString old = text(config(1, {"a.jpg"}));
    // A separate file system with ordinary writers plants the old copy; the next one works on the
    // same directories but with writers that fail.
    platform::io::QtFileSystem(dir.path() + "/d", dir.path() + "/s")
        .writeText(Root::Documents, copyPath(), old);
    platform::io::QtFileSystem full(
        dir.path() + "/d", dir.path() + "/s", platform::io::Permission::Granted,
        platform::io::Permission::Granted,
        testsupport::fullDiskWriters(10, testsupport::FullDiskAnswer::FailedFlush));
    IntroSync onFull(full, IntroSync::Hooks{[](const QVector<IntroSync::Download>&) {}, [] {}});
    // Time 2 against the stored 1 asks for downloads, so downloadsDone() goes on to replace the
    // copy, and that is the write that fails.
    onFull.answered(config(2, {"a.jpg", "b.jpg"}));
    onFull.downloadsDone();
    EXPECT_TRUE(logContains("*** ERROR writing timestamp"));
    EXPECT_EQ(full.readText(Root::Documents, copyPath()), old);
}

TEST_F(IntroSyncTest, AFailedFirstWriteIsLoggedAndTheSyncGoesOn) {
    files.setFailWrites(true);
    sync->answered(config(2, {"a.jpg"}));
    // The failing write is that of the zero copy, made before the download list goes out;
    // downloadsDone() is not needed to see the error.
    EXPECT_TRUE(logContains("*** ERROR writing timestamp"));
    EXPECT_EQ(downloads.size(), 1);
}
