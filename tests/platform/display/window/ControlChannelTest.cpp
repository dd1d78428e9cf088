#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/window/ControlChannel.h"

#include "support/ContextFixture.h"

#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace std::chrono_literals;

namespace {

class ControlChannelTest : public testsupport::ContextTest {
protected:
    // Declared before the channel, which is built from it; members are initialised in the order of
    // declaration.
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    ControlChannel channel{stage};
    QStringList events;

    // Runs a line and returns its answer (after advancing virtual time if needed).
    QJsonObject run(const QString& line, Millis max = {}) {
        std::optional<QJsonObject> answer;
        channel.execute(line, [&](QJsonObject r) { answer = std::move(r); });
        if (!answer && max > Millis(0))
            scheduler().advanceUntil([&] { return answer.has_value(); }, max);
        return answer.value_or(QJsonObject{{"pending", true}});
    }

    // Adds a white square at 100..150 on both axes and records four kinds of mouse event in order
    // of arrival. Points used in the tests must lie inside the square for events to be recorded.
    std::shared_ptr<Sprite> target() {
        auto s = stage->add(std::make_shared<Sprite>());
        s->setName("target");
        s->graphics().beginFill(0xFFFFFF);
        s->graphics().drawRect(100, 100, 50, 50);
        for (const auto& type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE,
                                 MouseEvent::MOUSE_UP, MouseEvent::CLICK})
            s->addEventListener(type, [this, type](Event&) { events << type; });
        return s;
    }
};

TEST_F(ControlChannelTest, PointerCommandsDriveTheStage) {
    target();
    EXPECT_TRUE(run("press 120 120").value("ok").toBool());
    EXPECT_TRUE(run("move 130 130").value("ok").toBool());
    EXPECT_TRUE(run("release 130 130").value("ok").toBool());
    EXPECT_EQ(events, QStringList({"mouseDown", "mouseMove", "mouseUp", "click"}));
    events.clear();
    // The upper case shows that command words are matched without regard to case. A tap first
    // moves the pointer to the point, hence the extra mouseMove before the press.
    run("TAP 110 110");
    EXPECT_EQ(events, QStringList({"mouseMove", "mouseDown", "mouseUp", "click"}));
    EXPECT_EQ(stage->pointer(), QPointF(110, 110));
}

TEST_F(ControlChannelTest, BadLinesAnswerWithAnError) {
    // Covers an empty line, an unknown command, too few and too many arguments, text or nan in
    // place of a number, a negative wait and an unknown key name.
    const char* lines[] = {"",          "jump 1 2", "press 1", "tap x 2",        "press 1 2 3",
                           "wait",      "wait -5",  "key",     "key Hyperspace", "snap",
                           "move nan 1"};
    for (const char* line : lines) {
        QJsonObject r = run(line);
        // The default of true makes an answer without an "ok" field fail here rather than pass as
        // an error.
        EXPECT_FALSE(r.value("ok").toBool(true)) << line;
        EXPECT_FALSE(r.value("error").toString().isEmpty()) << line;
    }
}

TEST_F(ControlChannelTest, WaitAnswersAfterKioskTime) {
    double start = scheduler().now();
    std::optional<QJsonObject> answer;
    // Calls execute directly instead of run, so the test can look between two steps of time. After
    // 200 ms the answer must still be missing; after 300 ms it is there, stamped with the moment
    // it fell due, start + 250.
    channel.execute("wait 250", [&](QJsonObject r) { answer = r; });
    advance(200ms);
    EXPECT_FALSE(answer);
    advance(100ms);
    ASSERT_TRUE(answer);
    EXPECT_NEAR(answer->value("now").toDouble(), start + 250, 1e-6);
}

TEST_F(ControlChannelTest, TypeAndKeyReachTheFocus) {
    QString typed;
    QList<unsigned> keys;
    stage->on<KeyboardEvent>(KeyboardEvent::KEY_DOWN, [&](KeyboardEvent& e) {
        // Codes below 32 are control characters such as Enter and are left out of the text, while
        // the key code is recorded for every key.
        if (e.charCode() >= 32) typed += QChar(e.charCode());
        keys << e.keyCode();
    });
    run("type Hello world");
    EXPECT_EQ(typed, "Hello world");
    // Typing has also sent key events, so the list is emptied before the named keys are checked.
    keys.clear();
    run("key Enter");
    run("key backspace");
    EXPECT_EQ(keys, (QList<unsigned>{Keyboard::ENTER, Keyboard::BACKSPACE}));
}

TEST_F(ControlChannelTest, SnapWritesAPngOfTheStage) {
    target();
    QTemporaryDir dir;
    QString file = dir.filePath("shot one.png");  // the rest of the line is the name
    QJsonObject r = run("snap " + file);
    ASSERT_TRUE(r.value("ok").toBool()) << r.value("error").toString().toStdString();
    QImage img(file);
    // The stage was made without a size, so this is its default, and the snapshot has one pixel
    // per stage unit.
    ASSERT_EQ(img.size(), QSize(1280, 800));
    EXPECT_EQ(img.pixel(120, 120) & 0xFFFFFF, 0xFFFFFFu);
    // The folder does not exist; snap reports the failure.
    EXPECT_FALSE(run("snap " + dir.filePath("missing/dir/x.png")).value("ok").toBool());
}

TEST_F(ControlChannelTest, TreeDumpsTypesNamesAndTexts) {
    target()->setAlpha(0.5);
    auto label = stage->add(std::make_shared<TextField>());
    label->setName("label");
    label->setText("Hi there");
    // Hidden objects stay in the dump and are marked as not visible. The default of true below
    // makes a missing field fail.
    label->setVisible(false);
    QJsonObject tree = run("tree").value("tree").toObject();
    EXPECT_EQ(tree.value("type").toString(), "Stage");
    QJsonArray children = tree.value("children").toArray();
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children[0].toObject().value("name").toString(), "target");
    EXPECT_DOUBLE_EQ(children[0].toObject().value("alpha").toDouble(), 0.5);
    EXPECT_EQ(children[1].toObject().value("text").toString(), "Hi there");
    EXPECT_FALSE(children[1].toObject().value("visible").toBool(true));
}

TEST_F(ControlChannelTest, LaterLayersAddCommands) {
    QString seen;
    channel.addCommand("tag",
                       [&](const QStringList& args, const QString&, ControlChannel::Reply reply) {
                           seen = args.value(0);
                           reply(ControlChannel::ok({{"tag", seen}}));
                           reply(ControlChannel::error("second answer is dropped"));
                       });
    // Counts the answers that reach the caller: the handler replies twice, and only the first
    // reply may get through.
    int answers = 0;
    channel.execute("tag 04A1B2", [&](QJsonObject r) {
        ++answers;
        EXPECT_TRUE(r.value("ok").toBool());
    });
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(seen, "04A1B2");
    EXPECT_TRUE(channel.commandNames().contains("tag"));
    EXPECT_TRUE(run("help").value("commands").toArray().contains("tag"));
}

}  // namespace

namespace {

// A native window over the stage's rectangle (0, 85)-(1280, 800).
class FakeOverlay : public NativeOverlay {
public:
    // Takes steps at y 85 or below on the screen, and also the release that ends a press it took.
    // The result tells the channel whether the stage should be left out. After a press at (50,
    // 100), a release at (50, 40) is still taken because pressed is set; it is cleared only after
    // taken has been worked out.
    bool pointer(Pointer step, QPointF p) override {
        const bool taken = p.y() >= 85 || (step == Pointer::Up && pressed);
        // Each entry is the step's number followed by the position; in the expected lists 0 is the
        // press, 1 the move and 2 the release.
        if (taken) steps << u"%1 %2 %3"_s.arg(int(step)).arg(p.x()).arg(p.y());
        if (step == Pointer::Down) pressed = taken;
        if (step == Pointer::Up) pressed = false;
        return taken;
    }
    void paintOver(QImage& picture) const override {
        // Marks one pixel with its own colour, enough to show that the overlay was painted into
        // the snapshot.
        picture.setPixel(640, 400, qRgb(0xC1, 0xC2, 0x41));
    }
    QStringList steps;
    bool pressed = false;
};

TEST_F(ControlChannelTest, ANativeWindowTakesThePointerWhereItLiesAndShowsInSnapshots) {
    auto overlay = std::make_shared<FakeOverlay>();
    channel.setNativeOverlay(overlay);
    target();
    // Beneath the native window, the stage's sprite is not reached.
    run("tap 120 120");
    EXPECT_TRUE(events.isEmpty()) << events.join(",").toStdString();
    EXPECT_EQ(overlay->steps, QStringList({"1 120 120", "0 120 120", "2 120 120"}));
    // Above it, the stage takes the pointer.
    overlay->steps.clear();
    // The band ends at y 80, above the overlay's upper edge at 85, so a tap on it belongs to the
    // stage alone.
    auto band = stage->add(std::make_shared<Sprite>());
    band->graphics().beginFill(0xFFFFFF);
    band->graphics().drawRect(0, 0, 200, 80);
    band->addEventListener(MouseEvent::CLICK, [this](Event&) { events << "band"; });
    run("tap 50 40");
    EXPECT_EQ(events, QStringList({"band"}));
    EXPECT_TRUE(overlay->steps.isEmpty());
    // A press on the native window is released there, wherever the release is.
    run("press 50 100");
    // The release point lies over the band, yet the band gets no click, because the press belonged
    // to the native window.
    run("release 50 40");
    EXPECT_EQ(overlay->steps, QStringList({"0 50 100", "2 50 40"}));
    EXPECT_EQ(events, QStringList({"band"}));

    QTemporaryDir dir;
    ASSERT_TRUE(run("snap " + dir.filePath("s.png")).value("ok").toBool());
    EXPECT_EQ(QImage(dir.filePath("s.png")).pixel(640, 400) & 0xFFFFFF, 0xC1C241u);
    // Gone with its owner: the stage has the pointer again.
    overlay.reset();
    events.clear();
    run("tap 120 120");
    EXPECT_EQ(events, QStringList({"mouseMove", "mouseDown", "mouseUp", "click"}));
}

}  // namespace
