/*
 * Exercises the shared picture download queue with faked HTTP calls and checks three things: which
 * files are requested, what ends up in storage and which events go out. A test hands a list to
 * start() or one file to loadImage(), then answers the recorded calls by file name. An answer
 * takes effect only when the fake time is advanced, so answer() does both steps. The fixture
 * writes progress and end events into one ordered list, so a single comparison covers their values
 * and their order.
 */
#include "support/DataFixture.h"

#include "core/event/AssetEvent.h"
#include "data/AssetManager.h"
#include "data/models/vo/Asset.h"
#include "platform/io/MemoryFileSystem.h"
#include "platform/io/QtFileSystem.h"
#include "platform/ports/PortSet.h"
#include "support/FullDisk.h"

#include <QTemporaryDir>

using namespace core;
using namespace data;
using namespace std::chrono_literals;

namespace {

using platform::io::MemoryFileSystem;
using platform::io::Root;

class AssetManagerTest : public testsupport::DataTest {
protected:
    AssetManagerTest() {
        // Both event types share one list, so a progress event sent after the end would show up as
        // a wrong order.
        for (const QString& type : {AssetEvent::ASSETS_PROGRESS, AssetEvent::ASSETS_LOADED})
            assets().on<AssetEvent>(scope, type, [this](AssetEvent& e) {
                EXPECT_FALSE(e.bubbles());
                heard << (e.type() == AssetEvent::ASSETS_LOADED ? QString("loaded")
                                                                : QString::number(e.progress()));
            });
    }
    static AssetManager& assets() { return AssetManager::instance(); }
    static Asset asset(const QString& file) {
        // The name serves as id, as last part of the address and as target file, which lets
        // answer() and runningFiles() recognise a call by its address.
        return Asset(file, "https://media.test/media/" + file, file);
    }
    // Answers the running download of `file` with its own name as bytes.
    void answer(const QString& file, int status = 200) {
        // The slash in the comparison keeps "a.jpg" from matching an address that ends in
        // "aa.jpg". The loop is left right after the answer, because advancing the time can end
        // this call and start a waiting one.
        for (auto* call : http->running())
            if (call->request.url.endsWith("/" + file)) {
                // With the name as content, a later read shows that the bytes went into the right
                // file.
                call->respond(status, file.toUtf8());
                // Delivers the pending answer; without this step the queue would not have seen it
                // yet.
                advance(0ms);
                return;
            }
        ADD_FAILURE() << "no download of " << file.toStdString();
    }
    QStringList runningFiles() const {
        QStringList out;
        for (auto* call : http->running()) out << call->request.url.section('/', -1);
        return out;
    }

    std::shared_ptr<MemoryFileSystem> fs = fakes.files;
    platform::Scope scope;
    QStringList heard;
};

TEST_F(AssetManagerTest, AllCachedQueuesNothingAndEndsWithoutProgress) {
    fs->write(Root::Storage, "a.jpg", "old");
    fs->write(Root::Storage, "b.jpg", "old");
    assets().start(std::vector<Asset>{asset("a.jpg"), asset("b.jpg")});
    EXPECT_EQ(heard, QStringList({"loaded"}));
    EXPECT_EQ(http->count(), 0u);
    // The two writes counted are the ones that set up the files above.
    EXPECT_EQ(fs->writeCount(), 2) << "cached files are never written again";

    heard.clear();
    assets().start(std::vector<Asset>{});
    EXPECT_EQ(heard, QStringList({"loaded"})) << "an empty list ends at once";
}

// Progress counts what was finished before the current picture, so four files give 0, 25, 50 and
// 75, and the end event stands in for 100. The answers come in the order c, a, d, b to show that
// only the number of finished files matters, not which ones.
TEST_F(AssetManagerTest, FourDownloadsReportZeroToSeventyFiveInAnyAnswerOrder) {
    assets().start(
        std::vector<Asset>{asset("a.jpg"), asset("b.jpg"), asset("c.jpg"), asset("d.jpg")});
    EXPECT_TRUE(assets().loading());
    EXPECT_EQ(assets().totalInQueue(), 4u);
    EXPECT_EQ(runningFiles(), QStringList({"a.jpg", "b.jpg", "c.jpg", "d.jpg"}));
    for (const char* file : {"c.jpg", "a.jpg", "d.jpg", "b.jpg"}) answer(file);
    EXPECT_EQ(heard, QStringList({"0", "25", "50", "75", "loaded"}));
    EXPECT_FALSE(assets().loading());
    for (const char* file : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"})
        EXPECT_EQ(fs->read(Root::Storage, file), QByteArray(file));
    EXPECT_EQ(http->at(0).request.method, "GET");
    EXPECT_EQ(http->at(0).request.url, "https://media.test/media/a.jpg");
}

TEST_F(AssetManagerTest, RunsAsManyDownloadsAtOnceAsTheSettingSays) {
    struct Case {
        QString setting;
        int atOnce;
    };
    // "3" and "1" are taken as they are, while "0" and "x" run six downloads at once.
    for (const Case& c : {Case{"", 6}, Case{"3", 3}, Case{"1", 1}, Case{"0", 6}, Case{"x", 6}}) {
        // Forgets the calls of the round before, so that running() lists this round's calls alone.
        http->clear();
        context.setSetting("assetDownloads", c.setting);
        std::vector<Asset> list;
        // Eight files are more than the highest limit of six, so some have to wait in each round.
        for (int i = 0; i < 8; ++i) list.push_back(asset(QString("p%1.jpg").arg(i)));
        assets().start(list);
        EXPECT_EQ(static_cast<int>(http->running().size()), c.atOnce) << c.setting.toStdString();
        answer(runningFiles().first());
        // Seven files are left after one answer. With a limit of 6, five are still running and one
        // of the two waiting files starts, which makes six again.
        EXPECT_EQ(static_cast<int>(http->running().size()), std::min(c.atOnce, 7))
            << "a finished download makes room for the next";
        // Drops the seven unfinished files, so the next round starts with an empty queue.
        assets().cancel();
        // The answered picture is in storage by now and would count as cached in the next round,
        // leaving seven files to load instead of eight.
        for (int i = 0; i < 8; ++i) fs->remove(Root::Storage, QString("p%1.jpg").arg(i));
    }
}

TEST_F(AssetManagerTest, OneFileOneDownloadWhoeverAsksForIt) {
    // Two records with different addresses but the same target file: the first address is the one
    // fetched, and the second record adds nothing.
    Asset first("1", "https://media.test/media/one/x.jpg", "x.jpg");
    Asset second("2", "https://media.test/media/two/x.jpg", "x.jpg");
    std::vector<Asset> many(500, asset("shared.jpg"));
    std::vector<const IAsset*> list{&first, &second};
    // The loop variable is a reference so that the pointers lead to the elements of the vector,
    // which outlives the call, and not to a copy that ends with each pass.
    for (const Asset& a : many) list.push_back(&a);
    assets().start(list);
    EXPECT_EQ(http->count(), 2u) << "x.jpg and shared.jpg once each";
    EXPECT_EQ(assets().totalInQueue(), 2u);
    assets().loadImage("shared.jpg", "https://media.test/media/shared.jpg");
    EXPECT_EQ(http->count(), 2u) << "a single picture joins the queued download";
    http->at(0).respond(200, "first");
    advance(0ms);
    answer("shared.jpg");
    EXPECT_EQ(fs->read(Root::Storage, "x.jpg"), QByteArray("first"));
    EXPECT_EQ(fs->writeCount(), 2);
    // Progress is measured against the two distinct files, not the 502 records: 0 of 2, then 1 of
    // 2.
    EXPECT_EQ(heard, QStringList({"0", "50", "loaded"}));

    // Once the queue has ended, a file that is still missing is fetched again.
    fs->remove(Root::Storage, "shared.jpg");
    assets().loadImage("shared.jpg", "https://media.test/media/shared.jpg");
    EXPECT_EQ(http->count(), 3u);
}

TEST_F(AssetManagerTest, AssetsWithoutFileOrAddressAndRefusedNamesAreSkipped) {
    // The null character is added as a QChar, because a string literal would be cut off at it on
    // conversion.
    const QString nul = QString("x") + QChar(0) + ".jpg";
    // Covers parent folders, subfolders, an absolute path, a drive prefix, a backslash, a null
    // character and a name that ends as a folder.
    const QStringList refused{"../x.jpg", "a/b.jpg", "/etc/passwd", "C:x.jpg",
                              "a\\b.jpg", "..",      nul,           "img/"};
    std::vector<Asset> list{Asset("1", "https://media.test/media/n.jpg", ""),
                            Asset("2", "", "no-url.jpg"), asset("ok.jpg")};
    for (const QString& name : refused) list.push_back(Asset("r", "https://evil.test/x", name));
    assets().start(list);
    EXPECT_EQ(runningFiles(), QStringList({"ok.jpg"}));
    for (const QString& name : refused) {
        // The log spells a null character as a backslash followed by a zero, so the expected text
        // is changed the same way; the other names stay as they are.
        QString logged = name;
        logged.replace(QChar(0), "\\0");
        EXPECT_TRUE(logContains("*** refused picture file name, it would leave the cache folder: " +
                                logged))
            << name.toStdString();
    }
    answer("ok.jpg");
    // The first value is 0 because the skipped records do not count towards the total, which is 1
    // here.
    EXPECT_EQ(heard, QStringList({"0", "loaded"}));
    EXPECT_EQ(fs->files(Root::Storage).keys(), QStringList({"ok.jpg"}));

    heard.clear();
    assets().loadImage("../ok.jpg", "https://evil.test/x");
    assets().loadImage("sub/ok.jpg", "https://evil.test/x");
    EXPECT_EQ(http->running().size(), 0u);
    // A refused single picture sends no event at all, not even the end.
    EXPECT_TRUE(heard.isEmpty());
}

TEST_F(AssetManagerTest, FailedDownloadsCountUntilTheEndAndAreFetchedAgainLater) {
    assets().start(
        std::vector<Asset>{asset("a.jpg"), asset("b.jpg"), asset("c.jpg"), asset("d.jpg")});
    // The first running call is a.jpg, since downloads start in list order. It fails without an
    // answer, while b.jpg below gets an answer with an error status.
    http->running()[0]->fail("connection refused");
    advance(0ms);
    answer("b.jpg", 404);
    answer("c.jpg");
    answer("d.jpg");
    // a and b stay in the queue as failed: c completes with 4 in the queue, d with 3.
    EXPECT_EQ(heard, QStringList({"0", "25", "loaded"}));
    EXPECT_TRUE(logContains("*** ERROR loading asset"));
    EXPECT_TRUE(logContains("*** FAIL loading asset"));
    EXPECT_TRUE(logContains(R"("error":"connection refused")"));
    EXPECT_TRUE(logContains(R"("status":404)"));
    EXPECT_FALSE(fs->exists(Root::Storage, "a.jpg"));
    EXPECT_FALSE(fs->exists(Root::Storage, "b.jpg")) << "an error page is no picture";
    // The failed entries leave the queue when it ends, which is what allows the next start to
    // fetch them again.
    EXPECT_EQ(assets().queued(), 0u);

    http->clear();
    heard.clear();
    // c.jpg is cached from the first run, so the total is 2 and the steps are 0 and 50.
    assets().start(std::vector<Asset>{asset("a.jpg"), asset("b.jpg"), asset("c.jpg")});
    EXPECT_EQ(runningFiles(), QStringList({"a.jpg", "b.jpg"}));
    answer("a.jpg");
    answer("b.jpg");
    EXPECT_EQ(heard, QStringList({"0", "50", "loaded"}));
}

TEST_F(AssetManagerTest, AllFailingStillEndsTheQueue) {
    assets().start(std::vector<Asset>{asset("a.jpg"), asset("b.jpg")});
    for (auto* call : http->running()) call->fail();
    advance(0ms);
    EXPECT_EQ(heard, QStringList({"loaded"}));
    // Waiting past the idle limit shows that no timer of the failed calls is left to report a
    // second end.
    advance(AssetManager::IDLE_TIMEOUT * 2);
    EXPECT_EQ(heard, QStringList({"loaded"}));
}

TEST_F(AssetManagerTest, AStalledDownloadFailsAfterItsIdleTime) {
    assets().start(std::vector<Asset>{asset("a.jpg")});
    // One millisecond before the limit the download still counts as alive; the 2 ms below take it
    // one past the limit.
    advance(AssetManager::IDLE_TIMEOUT - 1ms);
    EXPECT_TRUE(heard.isEmpty());
    advance(2ms);
    EXPECT_EQ(heard, QStringList({"loaded"}));
    EXPECT_TRUE(logContains("*** ERROR loading asset"));
}

TEST_F(AssetManagerTest, CancelDropsEverythingSilentlyAndLaterLoadsWork) {
    assets().start(std::vector<Asset>{asset("a.jpg"), asset("b.jpg")});
    http->at(0).respond(200, "a");  // on its way when the queue is cancelled
    assets().cancel();
    advance(0ms);
    // A cancel sends no end event, so a listener waiting for one hears nothing.
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_FALSE(assets().loading());
    EXPECT_TRUE(http->at(1).closed());
    EXPECT_FALSE(fs->exists(Root::Storage, "a.jpg"));

    assets().loadImage("c.jpg", "https://media.test/media/c.jpg");
    answer("c.jpg");
    EXPECT_EQ(heard.last(), "loaded");
    EXPECT_EQ(fs->read(Root::Storage, "c.jpg"), QByteArray("c.jpg"));
}

TEST_F(AssetManagerTest, ACancelFromAProgressListenerStopsTheQueue) {
    // This listener comes on top of the one from the fixture, which still records the 0 that
    // triggers the cancel.
    assets().addEventListener(scope, AssetEvent::ASSETS_PROGRESS,
                              [](platform::Event&) { assets().cancel(); });
    assets().start(std::vector<Asset>{asset("a.jpg"), asset("b.jpg")});
    answer("a.jpg");
    EXPECT_EQ(heard, QStringList({"0"}));
    // The bytes had arrived, but a cancel made during the progress event keeps the picture out of
    // storage and sends no end.
    EXPECT_FALSE(fs->exists(Root::Storage, "a.jpg"));
    EXPECT_TRUE(http->at(1).closed());
}

TEST_F(AssetManagerTest, OneBroadcastForEveryCompletionOfTheSharedQueue) {
    fs->write(Root::Storage, "have.jpg", "x");
    assets().loadImage("have.jpg", "https://media.test/media/have.jpg");
    EXPECT_EQ(heard, QStringList({"loaded"})) << "an existing file answers at once";
    EXPECT_EQ(http->count(), 0u);

    heard.clear();
    assets().start(std::vector<Asset>{asset("a.jpg"), asset("b.jpg")});
    assets().loadImage("c.jpg", "https://media.test/media/c.jpg");
    answer("c.jpg");
    answer("a.jpg");
    answer("b.jpg");
    // The single picture is measured against the last start's total of 2.
    EXPECT_EQ(heard, QStringList({"0", "0", "50", "loaded"}));
}

TEST_F(AssetManagerTest, AListenerThatStartsAgainOnTheEndHearsItsOwnEnd) {
    fs->write(Root::Storage, "a.jpg", "x");
    int ends = 0;
    assets().addEventListener(scope, AssetEvent::ASSETS_LOADED, [&](platform::Event&) {
        // a.jpg is cached, so this start ends at once, inside the listener that is still running.
        // The counter restarts the queue on the first end only; otherwise each end would cause
        // another without stopping.
        if (++ends == 1) assets().start(std::vector<Asset>{asset("a.jpg")});
    });
    assets().start(std::vector<Asset>{asset("b.jpg")});
    answer("b.jpg");
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(heard, QStringList({"0", "loaded", "loaded"}));
}

TEST_F(AssetManagerTest, DownloadsIntoTheGivenFolder) {
    // A file of the same name at the top level must neither count as cached for the folder nor be
    // overwritten.
    fs->write(Root::Storage, "x.jpg", "top level");
    assets().start(std::vector<Asset>{Asset("0", "https://static.test/img_intro/x.jpg", "x.jpg")},
                   "img_intro/");
    answer("x.jpg");
    EXPECT_EQ(fs->read(Root::Storage, "img_intro/x.jpg"), QByteArray("x.jpg"));
    EXPECT_EQ(fs->read(Root::Storage, "x.jpg"), QByteArray("top level"));
}

TEST_F(AssetManagerTest, AFailedWriteIsLoggedAndTheQueueGoesOn) {
    fs->setFailWrites(true);
    assets().start(std::vector<Asset>{asset("a.jpg")});
    answer("a.jpg");
    EXPECT_TRUE(logContains("*** ERROR writing asset a.jpg"));
    // The events are the same as for a stored picture; only the log tells of the failed write.
    EXPECT_EQ(heard, QStringList({"0", "loaded"}));
}

// A picture that does not fit on the disk leaves no cut-off file behind, which
// would count as cached for good; the next start fetches it again.
TEST_F(AssetManagerTest, APictureOnAFullDiskLeavesNoFileAndIsFetchedAgain) {
    QTemporaryDir dir;
    // Uses the real file system class on a temporary folder, with writers that act like a full
    // disk.
    auto full = std::make_shared<platform::io::QtFileSystem>(
        dir.path() + "/d", dir.path() + "/s", platform::io::Permission::Granted,
        platform::io::Permission::Granted,
        testsupport::fullDiskWriters(3, testsupport::FullDiskAnswer::FailedFlush));
    // From here on the manager works with this file system, so the checks ask full and not the
    // fixture's fs.
    platform::PortSet{.files = full}.install(context);
    assets().start(std::vector<Asset>{asset("a.jpg")});
    answer("a.jpg");
    EXPECT_TRUE(logContains("*** ERROR writing asset a.jpg"));
    EXPECT_FALSE(full->exists(Root::Storage, "a.jpg"));
    assets().start(std::vector<Asset>{asset("a.jpg")});
    // A running download proves that a.jpg was not taken for cached.
    EXPECT_EQ(runningFiles(), QStringList({"a.jpg"}));
}

TEST_F(AssetManagerTest, SharedPointersOfRecordsAreTakenToo) {
    std::vector<std::shared_ptr<Asset>> list{std::make_shared<Asset>(asset("a.jpg"))};
    assets().start(list);
    EXPECT_EQ(runningFiles(), QStringList({"a.jpg"}));
}

}  // namespace
