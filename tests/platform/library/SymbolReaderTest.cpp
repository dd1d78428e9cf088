/*
 * Feeds small JSON documents to `SymbolReader` and checks either the clip it builds or the one
 * problem it reports. `FakeSource` stands for everything the reader asks for beyond the document
 * and collects the problems in a list. Each case runs with its own context, source and clip, so
 * nothing carries over from one to the next.
 */
#include "platform/library/SymbolReader.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/library/Library.h"

#include "support/ContextFixture.h"

#include <QJsonDocument>

using platform::MovieClip;
using platform::library::SymbolReader;

namespace {

// What lies outside the document: two symbols to nest and one bitmap symbol.
class FakeSource : public SymbolReader::Source {
public:
    // Only mcInner can be nested. Any other name throws, and the "missing instance" case expects
    // that message to come back through `fail` with "doc child a" in front, so the reader has to
    // catch it.
    std::shared_ptr<platform::DisplayObject> nested(const QString& symbol, int) override {
        if (symbol != u"mcInner")
            throw platform::library::SymbolError(("no symbol " + symbol).toStdString());
        auto inner = std::make_shared<MovieClip>();
        // Three frames, so that the first case can put the instance on frame 2.
        inner->setTotalFrames(3);
        return inner;
    }
    // mcInner is a symbol but no bitmap, which the "no bitmap symbol" case relies on.
    bool isBitmap(const QString& symbol) const override { return symbol == u"bmDot"; }
    QImage bitmapData(const QString&) override {
        QImage dot(2, 2, QImage::Format_ARGB32_Premultiplied);
        dot.fill(Qt::white);
        return dot;
    }
    QByteArray readFile(const QString&) const override { return {}; }
    // Recording instead of throwing lets the reader go on after a problem. The entry has the form
    // "where: message", the same as `Case::problem`.
    void fail(const QString& where, const QString& message) override {
        problems << where + ": " + message;
    }

    QStringList problems;
};

QJsonObject json(const char* text) {
    // Text that does not parse gives an empty object, not an error, so a slip in a case's JSON
    // shows up only as a failed expectation further down.
    return QJsonDocument::fromJson(text).object();
}

struct Case {
    const char* name;
    const char* document;
    // Empty: the document reads without a problem.
    const char* problem;
};

TEST(SymbolReaderTest, ReadsAWholeDocumentOrNamesEachProblemAndGoesOn) {
    // The first case is the only one without a problem, and the checks at the end of the loop are
    // written for its content. Another good document would need checks of its own.
    const Case cases[] = {
        {"children, timeline and instance",
         R"({"frames": 3, "labels": {"open": 2}, "actions": {"3": "stop"},
             "children": [{"name": "a", "type": "shape", "draw": [{"rect": [0, 0, 4, 4], "fill": "#FFFFFF"}]},
                          {"name": "b", "type": "instance", "symbol": "mcInner", "frame": 2},
                          {"name": "c", "type": "bitmap", "symbol": "bmDot"},
                          {"name": "d", "type": "text", "text": "Hallo"}],
             "keyframes": {"a": [{"frame": 1, "x": 0}, {"frame": 3, "x": 30, "tween": true}]}})",
         ""},
        {"unknown child", R"({"children": [{"name": "a", "type": "hologram"}]})",
         "doc child a: unknown child type \"hologram\""},
        {"mask of no sibling", R"({"children": [{"name": "a", "type": "shape", "mask": "m"}]})",
         "doc: mask m is not a sibling"},
        {"label outside", R"({"frames": 2, "labels": {"far": 9}})",
         "doc: label far outside the frames"},
        {"goto nowhere", R"({"frames": 2, "actions": {"2": {"gotoAndPlay": "nowhere"}}})",
         "doc: goto to an unknown label nowhere"},
        {"actions outside", R"({"frames": 2, "actions": {"5": "stop"}})",
         "doc: actions outside the frames at 5"},
        {"keyframes of nothing", R"({"keyframes": {"ghost": [{"frame": 1, "x": 1}]}})",
         "doc: keyframes for a missing child ghost"},
        {"keyframe outside",
         R"({"frames": 2, "children": [{"name": "a", "type": "shape"}],
             "keyframes": {"a": [{"frame": 4, "x": 1}]}})",
         "doc: keyframe outside the frames for a"},
        {"missing instance",
         R"({"children": [{"name": "a", "type": "instance", "symbol": "mcNo"}]})",
         "doc child a: no symbol mcNo"},
        {"no bitmap symbol",
         R"({"children": [{"name": "a", "type": "bitmap", "symbol": "mcInner"}]})",
         "doc child a: no bitmap symbol mcInner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the source and the clip, so the context is there when they are built and
        // is destroyed after them.
        platform::Context run(std::make_unique<platform::Scheduler>());
        run.setLogToStderr(false);
        FakeSource source;
        MovieClip clip;
        // "doc" is the name that the expected problems start with.
        SymbolReader(source).build(json(c.document), "doc", clip, 0);
        if (*c.problem) {
            // The whole list is compared, so a second problem raised by the same mistake fails the
            // case as well.
            EXPECT_EQ(source.problems, QStringList{c.problem});
            continue;
        }
        EXPECT_TRUE(source.problems.isEmpty()) << source.problems.join('\n').toStdString();
        EXPECT_EQ(clip.totalFrames(), 3);
        EXPECT_EQ(clip.frameOfLabel("open"), 2);
        ASSERT_EQ(clip.numChildren(), 4);
        auto inner = std::dynamic_pointer_cast<MovieClip>(clip.getChildByName("b"));
        // An assertion that ends the test, because the next line dereferences the pointer.
        ASSERT_TRUE(inner);
        // The document's "frame": 2 must have moved the nested clip off its first frame.
        EXPECT_EQ(inner->currentFrame(), 2);
        EXPECT_TRUE(std::dynamic_pointer_cast<platform::Bitmap>(clip.getChildByName("c")));
        clip.gotoAndStop(3);
        // The keyframes put x at 0 on frame 1 and tween to 30 on frame 3, so on frame 3 the full
        // 30 must be reached.
        EXPECT_EQ(clip.getChildByName("a")->x(), 30);
    }
}

}  // namespace
