/*
 * Feeds files to an IntroFolder through an in-memory file system and inspects the slides it hands
 * to its ready callback. read() sorts the entries of img_intro/ into videos, listed by path only,
 * and pictures, which are decoded on a later turn, so the clock must be advanced before the
 * callback can run. Entries that cannot be read or decoded are deleted from the folder. The
 * fixture keeps the delivered slides and a call count, which tells no delivery from an empty one.
 */
#include "platform/io/MemoryFileSystem.h"
#include "support/ContextFixture.h"
#include "views/entry/IntroFolder.h"

#include <QBuffer>
#include <QImage>

using namespace views;
using namespace std::chrono_literals;

using platform::io::Root;

namespace {
QByteArray png(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
}  // namespace

class IntroFolderTest : public testsupport::ContextTest {
protected:
    IntroFolderTest()
        : folder(files, [this](IntroFolder::Slides s) {
              slides = std::move(s);
              ++readyCalls;
          }) {}

    void put(const QString& name, const QByteArray& bytes) {
        files.write(Root::Storage, "img_intro/" + name, bytes);
    }
    QStringList media() const { return files.list(Root::Storage, "img_intro/"); }
    QStringList pictureNames() const {
        QStringList out;
        for (const auto& p : slides.pictures) out.append(p->path());
        return out;
    }

    // Declared before folder, whose constructor is given it.
    platform::io::MemoryFileSystem files;
    IntroFolder folder;
    IntroFolder::Slides slides;
    int readyCalls = 0;
};

TEST_F(IntroFolderTest, VideosComeFirstThenDecodedPicturesInListingOrder) {
    // PNG bytes under a .jpg name still decode, so the content decides and not the extension.
    put("a.jpg", png(640, 400));
    put("b.mp4", "not looked into");
    put("c.png", png(320, 100));
    put("d.mp4", "x");
    folder.read({});
    EXPECT_EQ(readyCalls, 0) << "pictures decode on a later turn";
    advance(1ms);
    ASSERT_EQ(readyCalls, 1);
    EXPECT_EQ(slides.videos, (QStringList{"img_intro/b.mp4", "img_intro/d.mp4"}));
    EXPECT_EQ(pictureNames(), (QStringList{"img_intro/a.jpg", "img_intro/c.png"}));
    // c.png is 320 by 100; widening it to 1280 is a factor of 4, hence the height of 400.
    const QImage scaled = slides.pictures[1]->scaledToWidth(1280);
    EXPECT_EQ(scaled.size(), QSize(1280, 400));
    EXPECT_TRUE(logContains("*** FILE: b.mp4"));
    EXPECT_TRUE(logContains("*** FILE: mp4"));
}

TEST_F(IntroFolderTest, UpperCaseMp4IsAPictureThatFailsAndIsDeletedAtTheEnd) {
    // The length is passed because the data starts with NUL bytes, where a plain C string would
    // end: 4 bytes of prefix and 22 of text make 26. The literal is split so that the f is not
    // read as a further hex digit of \x18.
    put("clip.MP4", QByteArray("\x00\x00\x00\x18"
                               "ftypmp42 not a picture",
                               26));
    put("p.png", png(10, 10));
    folder.read({});
    advance(1ms);
    ASSERT_EQ(readyCalls, 1);
    EXPECT_TRUE(slides.videos.isEmpty());
    EXPECT_EQ(pictureNames(), QStringList{"img_intro/p.png"});
    EXPECT_EQ(media(), QStringList{"p.png"});
    EXPECT_TRUE(logContains("*** ERROR loading "));
}

TEST_F(IntroFolderTest, UnreadableAndEmptyFilesAreDeletedAndLeftOut) {
    put("empty.jpg", "");
    // Makes "folder" an entry of the listing that cannot be read as a file.
    files.write(Root::Storage, "img_intro/folder/inner.jpg", png(4, 4));
    put("z.mp4", "");  // an empty video is still a video: it is not looked into
    folder.read({});
    // Logged inside read() itself, before any decoding turn.
    EXPECT_TRUE(logContains("*** ERROR reading bytes img_intro/empty.jpg"));
    EXPECT_TRUE(logContains("*** ERROR reading bytes img_intro/folder"));
    advance(1ms);
    ASSERT_EQ(readyCalls, 1) << "the show starts although the last file was left out";
    EXPECT_EQ(slides.videos, QStringList{"img_intro/z.mp4"});
    EXPECT_TRUE(slides.pictures.empty());
    EXPECT_EQ(media(), QStringList{"z.mp4"});
}

TEST_F(IntroFolderTest, AnEmptyFolderNeverGetsReady) {
    folder.read({});
    advance(60000ms);
    EXPECT_EQ(readyCalls, 0);
    EXPECT_TRUE(files.exists(Root::Storage, "img_intro"));
}

TEST_F(IntroFolderTest, CancelDropsTheDecodingsStillToCome) {
    put("a.jpg", png(8, 8));
    folder.read({});
    folder.cancel();
    advance(1000ms);
    EXPECT_EQ(readyCalls, 0);
    EXPECT_FALSE(folder.decoders().front()->decoded());
}
