/*
 * Checks the path rules and the file systems built on them, one in memory and one on real folders
 * through Qt. The path tests call the checking functions directly. The contract tests then run the
 * same steps against both implementations, so code that works with one can rely on the other in
 * these respects. The remaining tests cover what belongs to the Qt version: folders and permission
 * taken from the context's settings, and writes to a disk without enough room. Permission answers
 * come through the scheduler, so those tests have to advance time before they look.
 */
#include "platform/io/MemoryFileSystem.h"
#include "platform/io/QtFileSystem.h"

#include "support/ContextFixture.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace platform::io;
using namespace std::chrono_literals;

namespace {

// confinedPath returns the tidied path, or nothing if the path is refused. Doubled and trailing
// slashes are removed, and the empty path is accepted as the root itself.
TEST(FilePaths, ConfinedPathKeepsPathsInsideTheirRoot) {
    struct Case {
        QString in;
        std::optional<QString> out;
    };
    // Joined from parts, because a string literal converted to QString would end at the zero
    // character.
    const QString nul = QString("a") + QChar(0) + "b";
    // Dots are refused as whole path parts and not inside a name: ".." and "./a.jpg" fail, while
    // "..a.jpg" and "a..b" pass unchanged. A way up is refused wherever it stands. Absolute paths,
    // drive letters and backslashes are refused on every platform, whether or not the system there
    // gives them a meaning.
    const Case cases[] = {
        {"a.jpg", "a.jpg"},
        {"img_intro/a.jpg", "img_intro/a.jpg"},
        {"img_intro//a.jpg", "img_intro/a.jpg"},
        {"img_intro/", "img_intro"},
        {"", ""},
        {"..", std::nullopt},
        {"../a.jpg", std::nullopt},
        {"img_intro/../../a.jpg", std::nullopt},
        {"./a.jpg", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"C:evil.jpg", std::nullopt},
        {"c:/evil.jpg", std::nullopt},
        {"a\\b.jpg", std::nullopt},
        {nul, std::nullopt},
        {"..a.jpg", "..a.jpg"},
        {"a..b", "a..b"},
    };
    for (const Case& c : cases) EXPECT_EQ(confinedPath(c.in), c.out) << c.in.toStdString();
}

// Stricter than confinedPath: the empty string and a trailing slash, both accepted there, are
// refused here, since neither is a single file name.
TEST(FilePaths, PlainFileNameIsOneNameWithoutSeparators) {
    const QString nul = QString("a") + QChar(0) + ".jpg";
    for (const char* good : {"a.jpg", "A_1-b.detail.jpg", "..a"})
        EXPECT_TRUE(isPlainFileName(good)) << good;
    for (const QString& bad :
         {QString(""), QString("a/b.jpg"), QString("a\\b.jpg"), QString(".."), QString("."),
          QString("/a.jpg"), QString("C:a.jpg"), nul, QString("a/")})
        EXPECT_FALSE(isPlainFileName(bad)) << bad.toStdString();
}

// Both implementations keep the same contract.
struct Maker {
    // Names the implementation in failure messages and in the test names.
    const char* name;
    // Builds a file system for one test. The folder is a temporary one that the in-memory version
    // has no use for.
    std::function<std::shared_ptr<FileSystem>(const QString& dir)> make;
};

// GoogleTest finds this function through its argument type and prints the name in place of the raw
// bytes of the struct.
void PrintTo(const Maker& m, std::ostream* os) {
    *os << m.name;
}

// Each test written against this fixture runs once for every Maker, with a new file system each
// time, so no files carry over between tests.
class FileSystemContract : public testsupport::ContextTest,
                           public ::testing::WithParamInterface<Maker> {
protected:
    FileSystemContract() : fs(GetParam().make(tmp.path())) {}
    // Declared before fs, because members are initialised in the order of declaration and fs is
    // made from this path. Destruction runs the other way round, so the folder is removed only
    // after the file system is gone.
    QTemporaryDir tmp;
    std::shared_ptr<FileSystem> fs;
};

TEST_P(FileSystemContract, WritesReadsAndListsWholeFiles) {
    EXPECT_FALSE(fs->exists(Root::Storage, "a.jpg"));
    EXPECT_FALSE(fs->read(Root::Storage, "a.jpg"));
    // The folder img_intro does not exist yet; writing the file creates it.
    ASSERT_TRUE(fs->write(Root::Storage, "img_intro/b.jpg", "B"));
    ASSERT_TRUE(fs->write(Root::Storage, "a.jpg", "A1"));
    // Overwrites with shorter content, so a byte left over from "A1" would show in the read below.
    ASSERT_TRUE(fs->write(Root::Storage, "a.jpg", "A"));
    EXPECT_EQ(fs->read(Root::Storage, "a.jpg"), QByteArray("A"));
    EXPECT_EQ(fs->read(Root::Storage, "img_intro/b.jpg"), QByteArray("B"));
    // Folders count as existing too, not just files.
    EXPECT_TRUE(fs->exists(Root::Storage, "img_intro"));
    EXPECT_FALSE(fs->exists(Root::Documents, "a.jpg")) << "the roots are apart";
    // Lists the names directly inside the folder in sorted order, although img_intro was created
    // first; the file within img_intro is not listed. A trailing slash, as in the next call, makes
    // no difference.
    EXPECT_EQ(fs->list(Root::Storage, ""), QStringList({"a.jpg", "img_intro"}));
    EXPECT_EQ(fs->list(Root::Storage, "img_intro/"), QStringList({"b.jpg"}));
    EXPECT_TRUE(fs->list(Root::Storage, "none").isEmpty());

    // The text holds a letter outside ASCII, so writing and reading must agree on the encoding.
    ASSERT_TRUE(fs->writeText(Root::Documents, "app/config_dorv.txt", "{\"a\":\"ü\"}"));
    EXPECT_EQ(fs->readText(Root::Documents, "app/config_dorv.txt"), "{\"a\":\"ü\"}");
}

TEST_P(FileSystemContract, RemovesFilesAndWholeFoldersButNeverARoot) {
    fs->write(Root::Storage, "img_intro/b.jpg", "B");
    fs->write(Root::Storage, "img_intro/deep/c.jpg", "C");
    fs->write(Root::Storage, "keep.jpg", "K");
    EXPECT_TRUE(fs->remove(Root::Storage, "img_intro/b.jpg"));
    // Removing what is no longer there reports false, so the result tells whether something was
    // removed.
    EXPECT_FALSE(fs->remove(Root::Storage, "img_intro/b.jpg"));
    EXPECT_TRUE(fs->remove(Root::Storage, "img_intro"));
    EXPECT_FALSE(fs->exists(Root::Storage, "img_intro/deep/c.jpg"));
    // Both the empty path and a single slash would mean the whole root. Removing a folder takes
    // everything beneath it, so these two are refused, and keep.jpg must survive.
    EXPECT_FALSE(fs->remove(Root::Storage, ""));
    EXPECT_FALSE(fs->remove(Root::Storage, "/"));
    EXPECT_EQ(fs->read(Root::Storage, "keep.jpg"), QByteArray("K"));
    // The parent was removed above, so mkdir has to create both levels.
    EXPECT_TRUE(fs->mkdir(Root::Storage, "img_intro/x"));
    EXPECT_TRUE(fs->exists(Root::Storage, "img_intro/x"));
    EXPECT_EQ(fs->list(Root::Storage, "img_intro"), QStringList({"x"}));
}

TEST_P(FileSystemContract, RefusesPathsThatLeaveTheirRoot) {
    ASSERT_TRUE(fs->write(Root::Storage, "a.jpg", "A"));
    for (QString bad : {"../a.jpg", "x/../../a.jpg", "/tmp/a.jpg", "C:a.jpg"}) {
        // Emptied for each path, so that the refusal found below belongs to this path and not to
        // an earlier one.
        context.clearLog();
        EXPECT_FALSE(fs->write(Root::Storage, bad, "X")) << bad.toStdString();
        EXPECT_FALSE(fs->read(Root::Storage, bad)) << bad.toStdString();
        EXPECT_FALSE(fs->exists(Root::Storage, bad)) << bad.toStdString();
        EXPECT_FALSE(fs->remove(Root::Storage, bad)) << bad.toStdString();
        EXPECT_FALSE(fs->mkdir(Root::Storage, bad)) << bad.toStdString();
        EXPECT_TRUE(logContains("io: path refused")) << bad.toStdString();
    }
    EXPECT_EQ(fs->read(Root::Storage, "a.jpg"), QByteArray("A"));
    // The storage root is a folder inside tmp, so "../a.jpg" would have landed here had the write
    // been let through.
    EXPECT_FALSE(QFile::exists(QDir(tmp.path()).filePath("a.jpg")));
}

TEST_P(FileSystemContract, PermissionIsUndecidedUntilAskedAndAnsweredLater) {
    EXPECT_EQ(fs->permission(), Permission::Undecided);
    std::optional<Permission> heard;
    fs->requestPermission([&](Permission p) { heard = p; });
    // The answer must not arrive within the call itself. Advancing by 0 ms runs what is due now,
    // and after that both the callback and permission() give the new state.
    EXPECT_FALSE(heard);
    advance(0ms);
    EXPECT_EQ(heard, Permission::Granted);
    EXPECT_EQ(fs->permission(), Permission::Granted);
}

// Runs the contract tests once for each implementation. The function at the end supplies the
// suffix of the test names, so it has to return plain unique words.
INSTANTIATE_TEST_SUITE_P(
    Both, FileSystemContract,
    ::testing::Values(Maker{"Memory",
                            [](const QString&) { return std::make_shared<MemoryFileSystem>(); }},
                      Maker{"Qt",
                            [](const QString& dir) {
                                // Documents and storage are sibling folders inside the temporary
                                // one, which keeps the two roots apart on the disk.
                                return std::make_shared<QtFileSystem>(dir + "/docs",
                                                                      dir + "/storage");
                            }}),
    [](const ::testing::TestParamInfo<Maker>& info) { return std::string(info.param.name); });

class QtFileSystemTest : public testsupport::ContextTest {
protected:
    QTemporaryDir tmp;
};

TEST_F(QtFileSystemTest, TakesItsFoldersFromTheSettings) {
    context.setSetting("documentsDir", tmp.path() + "/d");
    context.setSetting("storageDir", tmp.path() + "/s");
    // Takes no arguments and reads the current context, so both folders have to be set before this
    // call.
    auto fs = QtFileSystem::fromSettings();
    ASSERT_TRUE(fs->write(Root::Storage, "a.jpg", "A"));
    ASSERT_TRUE(fs->write(Root::Documents, "b.txt", "B"));
    EXPECT_TRUE(QFile::exists(tmp.path() + "/s/a.jpg"));
    EXPECT_TRUE(QFile::exists(tmp.path() + "/d/b.txt"));
}

TEST_F(QtFileSystemTest, TakesThePermissionAndTheAnswerToARequestFromTheSettings) {
    // A null pointer means that the setting is not made at all, which is different from setting
    // some value.
    struct Case {
        const char* permission;
        const char* answer;
        Permission start;
        Permission afterRequest;
    };
    // Without a setting, or with an unknown word such as "maybe", permission is granted from the
    // start. A decided permission is not changed by a request: "granted" stays granted even with
    // "refused" as the answer. Case is ignored, and "undecided" is no usable answer, so it ends as
    // granted.
    const Case cases[] = {
        {nullptr, nullptr, Permission::Granted, Permission::Granted},
        {"granted", "refused", Permission::Granted, Permission::Granted},
        {"refused", nullptr, Permission::Refused, Permission::Refused},
        {"undecided", nullptr, Permission::Undecided, Permission::Granted},
        {"undecided", "refused", Permission::Undecided, Permission::Refused},
        {"Undecided", "undecided", Permission::Undecided, Permission::Granted},
        {"maybe", nullptr, Permission::Granted, Permission::Granted},
    };
    for (const Case& c : cases) {
        // A new context for each case, so no setting from the previous one remains. fromSettings
        // reads from this one, not from the fixture's context.
        platform::Context local(
            std::make_unique<platform::Scheduler>(platform::Scheduler::Clock::Virtual));
        local.setLogToStderr(false);
        local.setSetting("documentsDir", tmp.path() + "/d");
        local.setSetting("storageDir", tmp.path() + "/s");
        if (c.permission) local.setSetting("filePermission", c.permission);
        if (c.answer) local.setSetting("filePermissionAnswer", c.answer);
        auto fs = QtFileSystem::fromSettings();
        const std::string label =
            std::string(c.permission ? c.permission : "-") + "/" + (c.answer ? c.answer : "-");
        EXPECT_EQ(fs->permission(), c.start) << label;
        std::optional<Permission> heard;
        fs->requestPermission([&](Permission p) { heard = p; });
        // The answer waits in the local context's scheduler, so advancing the fixture's own clock
        // would not deliver it.
        local.scheduler().advance(0ms);
        EXPECT_EQ(heard, c.afterRequest) << label;
        EXPECT_EQ(fs->permission(), c.afterRequest) << label;
    }
}

TEST_F(QtFileSystemTest, AFileWhereAFolderIsNeededFailsTheWrite) {
    QtFileSystem fs(tmp.path() + "/d", tmp.path() + "/s");
    ASSERT_TRUE(fs.write(Root::Storage, "a", "A"));
    // The path needs a folder named "a", but a file has that name. The write must fail and leave
    // the file as it was, and the in-memory version has to refuse in the same way.
    EXPECT_FALSE(fs.write(Root::Storage, "a/b.jpg", "B"));
    EXPECT_EQ(fs.read(Root::Storage, "a"), QByteArray("A"));
    MemoryFileSystem mem;
    ASSERT_TRUE(mem.write(Root::Storage, "a", "A"));
    EXPECT_FALSE(mem.write(Root::Storage, "a/b.jpg", "B"));
}

// A full disk: the write fails wherever the device says so, and the file is
// the old one whole, or (when the device owns up only after the commit) none.
TEST_F(QtFileSystemTest, AFullDiskFailsTheWriteAndKeepsTheOldFile) {
    using testsupport::FullDiskAnswer;
    struct Case {
        const char* name;
        FullDiskAnswer answer;
        // Tells what must be found after the failure: the old content in full, or no file at all.
        // A partly written new file is wrong in both cases.
        bool oldFileKept;
    };
    const Case cases[] = {
        {"short write", FullDiskAnswer::ShortWrite, true},
        {"failed flush", FullDiskAnswer::FailedFlush, true},
        {"silent device", FullDiskAnswer::Silent, true},
        {"short after the commit", FullDiskAnswer::LyingCommit, false},
    };
    // The two contents differ in length and in letter, so the final comparison would notice a
    // mixture of old and new.
    const QByteArray old(120, 'o');
    const QByteArray settings(300, 's');
    for (const Case& c : cases) {
        // The new content has 300 bytes, so these are no room at all, room for a part, and one
        // byte too few.
        for (qint64 room : {qint64(0), qint64(100), qint64(299)}) {
            SCOPED_TRACE(std::string(c.name) + ", room " + std::to_string(room));
            QTemporaryDir dir;
            // Writes the old file with the ordinary writers. The second file system works on the
            // same folders but writes through the simulated full disk, so its single write is the
            // one that fails.
            QtFileSystem plain(dir.path() + "/d", dir.path() + "/s");
            ASSERT_TRUE(plain.write(Root::Documents, "app/config_dorv.txt", old));
            QtFileSystem full(dir.path() + "/d", dir.path() + "/s", Permission::Granted,
                              Permission::Granted, testsupport::fullDiskWriters(room, c.answer));
            // The failure looked for below must come from the write that follows.
            context.clearLog();
            EXPECT_FALSE(full.write(Root::Documents, "app/config_dorv.txt", settings));
            EXPECT_TRUE(logContains("io: write failed"));
            if (c.oldFileKept)
                EXPECT_EQ(full.read(Root::Documents, "app/config_dorv.txt"), old);
            else
                EXPECT_FALSE(full.exists(Root::Documents, "app/config_dorv.txt"));
            // Counts the files in the folder: one if the old file was kept, otherwise none. A
            // temporary file left by the failed write would raise the number.
            EXPECT_EQ(QDir(dir.path() + "/d/app").entryList(QDir::Files).size(),
                      c.oldFileKept ? 1 : 0)
                << "nothing left beside";
        }
    }
}

// The counterpart of the full disk test: the same simulated devices must let a write through when
// it fits, which shows that the failures there come from the missing room.
TEST_F(QtFileSystemTest, ADeviceWithRoomEnoughWritesTheWholeFile) {
    const QByteArray settings(300, 's');
    for (auto answer :
         {testsupport::FullDiskAnswer::ShortWrite, testsupport::FullDiskAnswer::FailedFlush,
          testsupport::FullDiskAnswer::Silent, testsupport::FullDiskAnswer::LyingCommit}) {
        QTemporaryDir dir;
        // The room of 300 is exactly the size of the content, so a limit that is off by one would
        // fail here.
        QtFileSystem fs(dir.path() + "/d", dir.path() + "/s", Permission::Granted,
                        Permission::Granted, testsupport::fullDiskWriters(300, answer));
        EXPECT_TRUE(fs.write(Root::Storage, "a.jpg", settings));
        EXPECT_EQ(fs.read(Root::Storage, "a.jpg"), settings);
    }
}

}  // namespace
