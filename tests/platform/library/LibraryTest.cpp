/*
 * Exercises the symbol library end to end: loading symbol files, building clips and bitmaps from
 * them, painting the results and reporting what is wrong with a symbol. Some tests run over each
 * name the library knows, while others pick out sample symbols or add small ones from JSON at run
 * time. Faults surface in two ways, and the tests keep them apart: asking for something that does
 * not exist throws a SymbolError, while a faulty part of a symbol is noted in the library's error
 * list and the rest is still built. All tests reach the one shared library instance through the
 * fixture.
 */
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/paint/EmbeddedFonts.h"
#include "platform/display/render/Renderer.h"
#include "platform/library/Library.h"
#include "platform/library/SvgArt.h"
#include "support/ContextFixture.h"
#include "support/Pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace lib = platform::library;
using platform::Bitmap;
using platform::MovieClip;
using platform::TextField;

namespace {

class LibraryTest : public testsupport::ContextTest {
protected:
    lib::Library& library() { return lib::Library::instance(); }
    // Text that does not parse gives an empty object and no failure, so a typing mistake in a
    // test's JSON shows up only later, as a missing symbol.
    QJsonObject json(const char* text) { return QJsonDocument::fromJson(text).object(); }
};

// A name belongs to one file: a second file of it is refused with an error that
// names both, and the first file's symbol stays.
TEST_F(LibraryTest, ASecondFileOfANameIsRefusedNamingBothFiles) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The ASSERT inside leaves just this lambda, not the test, which is why it must return
    // nothing.
    const auto write = [&](const QString& path, int width) {
        QDir(folder.path()).mkpath(QFileInfo(path).path());
        QFile file(folder.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{"name", "bmTwin"},
                                             {"type", "bitmap"},
                                             {"width", width},
                                             {"height", 10}})
                       .toJson());
    };
    // Both files declare bmTwin and differ in width, so the width read back tells which one was
    // kept.
    write("customer/bmTwin.json", 12);
    write("locations/bmTwin.json", 450);
    // Set after both files are written and before this test first asks the library for anything,
    // so that it finds the complete folder.
    context.setSetting("libraryPath", folder.path());

    EXPECT_EQ(library().bitmapData("bmTwin").width(), 12) << "the first file stays";
    ASSERT_EQ(library().errors().size(), 1) << library().errors().join("\n").toStdString();
    const QString error = library().errors().first();
    EXPECT_TRUE(error.contains("customer/bmTwin.json")) << error.toStdString();
    EXPECT_TRUE(error.contains("locations/bmTwin.json")) << error.toStdString();
}

// The shipped library loads under every rule of the loader, one file per name
// among them.
TEST_F(LibraryTest, EverySymbolLoadsAndBuilds) {
    // Without this, a library that found no files would pass the loop below without a single
    // check.
    ASSERT_FALSE(library().names().isEmpty());
    for (const QString& name : library().names()) {
        SCOPED_TRACE(name.toStdString());
        auto object = library().create(name);
        ASSERT_TRUE(object);
        // Bitmaps and clips are built by the same create call but come back as different classes;
        // a bitmap must also carry pixels and have smoothing on.
        if (library().isBitmap(name)) {
            auto bitmap = std::dynamic_pointer_cast<Bitmap>(object);
            ASSERT_TRUE(bitmap);
            EXPECT_FALSE(bitmap->bitmapData().isNull());
            EXPECT_TRUE(bitmap->smoothing());
        } else {
            EXPECT_TRUE(std::dynamic_pointer_cast<MovieClip>(object));
        }
        // It paints, and not into nothing.
        QImage canvas(1280, 800, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        platform::Renderer::paintObject(painter, *object, QTransform());
        painter.end();
        // The bounds are taken in the object's own coordinates, so its position plays no part. An
        // empty result would mean a symbol that draws nothing.
        EXPECT_FALSE(object->getBounds(object.get()).isEmpty());
    }
    // Checked after the loop, because building and painting can add errors that loading alone did
    // not.
    EXPECT_EQ(library().errors(), QStringList()) << library().errors().join("\n").toStdString();
}

// The pixel copies the renderer keeps of shapes, art and text change what a
// symbol looks like by anti-aliasing noise at most, wherever it stands: its
// first paint draws them directly, the next from the copies. (A translucent
// stroke's edge rounds differently blended whole than from its copy.)
TEST_F(LibraryTest, EverySymbolDrawnFromItsCopiesLooksAsDrawnDirectly) {
    // The placements cover what could make a copy differ from direct drawing: fractions of a
    // pixel, a rotation and a scale other than 1.
    struct Placement {
        const char* name;
        double x, y, rotation, scale;
    } placements[] = {
        {"at whole pixels", 100, 60, 0, 1},
        {"between pixels", 100.3, 60.6, 0, 1},
        {"turned", 300.4, 250.2, 17, 1},
        {"scaled", 80.5, 40.5, 0, 0.8},
    };
    for (const QString& name : library().names()) {
        for (const Placement& p : placements) {
            SCOPED_TRACE(name.toStdString() + " " + p.name);
            // A new stage and a new object for each placement, so that the first rendering below
            // starts without copies of this object from an earlier round.
            auto stage = std::make_shared<platform::Stage>();
            auto object = stage->add(library().create(name));
            object->setPosition(p.x, p.y);
            object->setRotation(p.rotation);
            object->setScale(p.scale);
            // The order matters: the first rendering draws directly and leaves the copies behind,
            // the second uses them. Nothing may change on the stage in between, or the two
            // pictures would differ for another reason.
            const QImage direct = platform::Renderer::renderStage(*stage);
            const QImage copied = platform::Renderer::renderStage(*stage);
            const auto d = testsupport::differenceOf(copied, direct);
            // The largest difference allowed at any pixel; the message gives the place where it
            // was found.
            EXPECT_LE(d.level, 10) << "at " << d.at.x() << "," << d.at.y();
            stage->removeChildren();
        }
    }
}

TEST_F(LibraryTest, TheSampleHasItsNamedChildrenOfTheirKinds) {
    lib::SymbolClip badge("mcSampleBadge");
    EXPECT_TRUE(badge.child<platform::Shape>("mcBackground"));
    EXPECT_TRUE(badge.child<lib::SvgArt>("mcLeaf"));
    EXPECT_TRUE(badge.child<Bitmap>("bmStar"));
    EXPECT_TRUE(badge.child<MovieClip>("mcDot"));
    auto title = badge.child<TextField>("tfTitle");
    EXPECT_EQ(title->text(), "SAMPLE");
    EXPECT_EQ(title->getTextFormat().font, QString("MetaOTBold"));
    EXPECT_EQ(badge.child<TextField>("tfBody")->text(), "drawn symbol");
    EXPECT_EQ(badge.child<MovieClip>("mcDot")->colorTransform(),
              platform::ColorTransform::tint(0xC1C241, 1));
    EXPECT_EQ(badge.child("mcBackground")->filters().size(), 1u);
    // The mask is the sibling object itself, not a copy of it.
    EXPECT_EQ(badge.child("mcGlow")->mask(), badge.child("mcGlowMask"));
    auto body = badge.child<TextField>("tfBody");
    // The text is "drawn symbol": characters 0 to 5 are the first word and 6 to 12 the second, the
    // end being exclusive. The two words carry different colours.
    EXPECT_EQ(body->getTextFormat(0, 5).color, 0xC1C241u) << "a format on a range";
    EXPECT_EQ(body->getTextFormat(6, 12).color, 0x999999u);
}

// A missing child, a child of another class and an unknown symbol all throw the same error type.
// The first is caught by hand, because its message has to name both the symbol and the child.
TEST_F(LibraryTest, AMissingChildFailsNamingTheSymbolAndTheChild) {
    lib::SymbolClip badge("mcSampleBadge");
    try {
        badge.child("tfMissing");
        FAIL() << "no error";
    } catch (const lib::SymbolError& e) {
        QString text = e.what();
        EXPECT_TRUE(text.contains("mcSampleBadge")) << e.what();
        EXPECT_TRUE(text.contains("tfMissing")) << e.what();
    }
    // The child mcDot does exist, but as a clip; the typed lookup throws instead of returning
    // null.
    EXPECT_THROW(badge.child<TextField>("mcDot"), lib::SymbolError);
    EXPECT_THROW(library().create("mcNotDrawn"), lib::SymbolError);
}

// Time moves only through advance, so frames can be counted exactly. The clip rests on frame 1,
// plays from the label pulse, fires its event once and comes to rest again at idle.
TEST_F(LibraryTest, TheTimelineOfTheSymbol) {
    auto badge = library().createClip("mcSampleBadge");
    EXPECT_EQ(badge->totalFrames(), 20);
    EXPECT_FALSE(badge->isPlaying()) << "frame 1 stops";
    int pulsed = 0;
    badge->addEventListener("pulsed", [&](platform::Event&) { ++pulsed; });
    auto dot = badge->getChildByName("mcDot");
    badge->gotoAndPlay("pulse");
    // Five frame intervals, with 1 ms more so that the fifth tick is surely reached. Arriving at
    // frame 7 means that the label pulse stands at frame 2.
    advance(5 * scheduler().frameInterval() + 1ms);
    EXPECT_EQ(badge->currentFrame(), 7);
    // Midway through the pulse the scale lies strictly between its resting value of 1 and 2; at
    // the end it must be back at exactly 1.
    EXPECT_GT(dot->scaleX(), 1);
    EXPECT_LT(dot->scaleX(), 2);
    // Twenty intervals are more than the 13 frames left after frame 7, so the clip would run on or
    // fire again if its timeline did not stop it.
    advance(20 * scheduler().frameInterval());
    EXPECT_EQ(pulsed, 1);
    EXPECT_EQ(badge->currentLabel(), "idle");
    EXPECT_FALSE(badge->isPlaying());
    EXPECT_EQ(dot->scaleX(), 1);
}

// Equal cache keys mean that both images share the same pixel data, so the second request did not
// rasterise the star again; equal sizes or pixels would not prove that.
TEST_F(LibraryTest, BitmapsAreRasterisedOnceAtTheirSize) {
    QImage a = library().bitmapData("bmSampleStar");
    QImage b = library().createBitmap("bmSampleStar")->bitmapData();
    EXPECT_EQ(a.size(), QSize(48, 48));
    EXPECT_EQ(a.cacheKey(), b.cacheKey());
    EXPECT_NE(qAlpha(a.pixel(24, 24)), 0) << "the star is drawn";
    EXPECT_EQ(qAlpha(a.pixel(1, 47)), 0) << "the corner stays clear";
}

// One symbol with a fault of each kind: a label on frame 9 of 2, an unknown action, a jump to a
// missing label, an unknown child type, a rect with three numbers and an instance of itself.
TEST_F(LibraryTest, BadSymbolsAreReportedAndNothingBreaks) {
    library().addSymbol(json(R"({"name": "mcBad", "frames": 2,
        "labels": {"far": 9},
        "actions": {"1": "fly", "2": {"gotoAndPlay": "nowhere"}},
        "children": [
            {"name": "a", "type": "hologram"},
            {"name": "b", "type": "shape", "draw": [{"rect": [0, 0, 1]}]},
            {"name": "c", "type": "instance", "symbol": "mcBad"},
            {"name": "d", "type": "text", "text": "still here"}
        ]})"));
    auto clip = library().createClip("mcBad");
    // The good child d stands last, so building must carry on past each faulty child before it.
    EXPECT_TRUE(clip->getChildByName("d"));
    EXPECT_FALSE(clip->getChildByName("a"));
    for (const char* part : {"hologram", "rect needs", "contains itself", "fly", "nowhere", "far"})
        EXPECT_TRUE(library().errors().join("\n").contains(part)) << part;
}

// The class is registered for the symbol name, and the badge is then built as a plain clip. Its
// nested mcDot must still come from the registered factory.
TEST_F(LibraryTest, ARegisteredClassMakesItsSymbolsInstancesAlsoWhenNested) {
    struct Dot : lib::SymbolClip {
        Dot() : SymbolClip("mcSampleDot") {}
    };
    // Registered before the badge is created, since the factory is consulted while the children
    // are built.
    library().registerClass("mcSampleDot", [] { return std::make_shared<Dot>(); });
    auto badge = library().createClip("mcSampleBadge");
    EXPECT_TRUE(std::dynamic_pointer_cast<Dot>(badge->getChildByName("mcDot")));
}

// A centred or right auto-size field shrinks about the box it has at its place,
// not about the origin it stood at before its x was set.
TEST_F(LibraryTest, AutoSizedTextsKeepTheirAnchorInTheBoxAtTheirPlace) {
    // The given box reaches from x = 100 to 100 + 300 = 400, with its centre at 250. These are the
    // points that must stay fixed while the field shrinks to its text.
    const struct {
        const char* autoSize;
        double anchor;  // where the text's box meets the given box: left, centre or right
    } cases[] = {{"left", 100}, {"center", 250}, {"right", 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.autoSize);
        // Each pass adds mcAuto again with another alignment, so the clip built next must come
        // from the latest definition of that name.
        library().addSymbol(
            QJsonObject{{"name", "mcAuto"},
                        {"children", QJsonArray{QJsonObject{{"name", "tfAuto"},
                                                            {"type", "text"},
                                                            {"x", 100},
                                                            {"width", 300},
                                                            {"height", 30},
                                                            {"text", "Nigiri"},
                                                            {"autoSize", c.autoSize}}}}});
        auto field = library().createClip("mcAuto")->getChildByName("tfAuto");
        ASSERT_TRUE(field);
        // Makes sure that the field has shrunk at all; at the full width of 300 the anchors below
        // would match without any alignment.
        EXPECT_LT(field->width(), 300);
        const double left = field->x(), right = field->x() + field->width();
        const double at = QString(c.autoSize) == "left"    ? left
                          : QString(c.autoSize) == "right" ? right
                                                           : (left + right) / 2;
        EXPECT_NEAR(at, c.anchor, 1);
    }
}

// A text format made from an embedded name must resolve to the family and weight of that very
// font, or the text would be laid out in some other face.
TEST_F(LibraryTest, EmbeddedFontsByTheirNames) {
    for (const QString& name : platform::EmbeddedFonts::names()) {
        auto font = platform::EmbeddedFonts::font(name);
        ASSERT_TRUE(font) << name.toStdString();
        platform::TextFormat f(name, 22, 0xFFFFFF);
        EXPECT_EQ(f.qfont().family(), font->family());
        EXPECT_EQ(f.qfont().weight(), font->weight());
    }
    EXPECT_EQ(platform::EmbeddedFonts::font("ArialRegular")->family(), "Liberation Sans");
    EXPECT_EQ(platform::EmbeddedFonts::font("MetaOTBold")->family(), "Noto Sans");
    EXPECT_EQ(platform::EmbeddedFonts::font("MetaOTBold")->weight(), QFont::Bold);
    // Laid out in the embedded face, a bold line is wider than a regular one.
    TextField regular, bold;
    // The format is set before the text, so that the text takes it on; the sizes are equal, which
    // leaves the weight as the reason for a different width.
    regular.setDefaultTextFormat(platform::TextFormat("MetaOTRegular", 22, 0));
    bold.setDefaultTextFormat(platform::TextFormat("MetaOTBold", 22, 0));
    regular.setText("BESTELLEN");
    bold.setText("BESTELLEN");
    EXPECT_GT(bold.textWidth(), regular.textWidth());
}

}  // namespace
