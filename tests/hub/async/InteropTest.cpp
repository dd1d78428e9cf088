/*
 * Checks the bridge that turns events, frames, requests, pictures and sounds into tasks. Each test
 * starts a task, plays the outside world through a dispatcher, a movie clip or the HTTP and sound
 * doubles, and then checks how the task settled. Most answers and cancellations take effect only
 * once advance() has run the deferred work. The tests also check what is left behind: listeners
 * must be gone, requests closed and sound channels released.
 */
#include "support/AsyncFixture.h"

#include "hub/async/CancelToken.h"
#include "hub/async/TaskInterop.h"

#include "platform/device/sound/FakeSoundPort.h"
#include "platform/device/sound/Sound.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/FakeHttp.h"
#include "platform/picture/ContentLoader.h"

#include "support/Pictures.h"

using namespace hub;
using namespace std::chrono_literals;

namespace {

class InteropTest : public AsyncTest {
protected:
    // Gives an empty string when the fault is not an event, so a comparison fails without a null
    // pointer being followed.
    static QString faultType(const TaskPtr& task) {
        auto notice = asEvent(task->fault());
        return notice ? notice->type() : QString();
    }
    // Taken from the base class's set of doubles, which exists by then because bases are
    // constructed before members.
    std::shared_ptr<platform::net::FakeHttpPort> http = fakes.http;
    std::shared_ptr<platform::device::FakeSoundPort> sounds = fakes.sounds;
    platform::EventDispatcher source;
};

TEST_F(InteropTest, ListenersSettleOnceAndStopListening) {
    auto ok = TaskInterop::listenForEvent(source, "open");
    auto bad = TaskInterop::listenForErrorEvent(source, "fail");
    bad->catchWith([] {});
    // The first "open" does not bubble, so the condition turns it down and the task keeps
    // listening; the later one, sent with bubbles set to true, completes it.
    auto where = TaskInterop::listenForEventWhere(source, "open",
                                                  [](platform::Event& e) { return e.bubbles(); });
    EXPECT_EQ(source.listenerCount(), 3u);
    source.dispatchEvent("open");
    source.dispatchEvent("fail");
    EXPECT_EQ(asEvent(ok->result())->type(), "open");
    EXPECT_EQ(asEvent(bad->fault())->type(), "fail");
    EXPECT_TRUE(where->isRunning());
    source.dispatchEvent(platform::Event("open", true));
    EXPECT_TRUE(where->isCompleted());
    // Each task removed its own listener when it settled. A listener left behind would keep the
    // count above 0.
    EXPECT_EQ(source.listenerCount(), 0u);
    // A missing condition is refused at the call itself, not when an event arrives.
    EXPECT_EQ(raisedText([&] { TaskInterop::listenForEventWhere(source, "x", nullptr); }),
              "condition == null");
}

TEST_F(InteropTest, RaceEndsTheLosersAndHonoursTheCallersToken) {
    // One task over three listeners: "complete" would complete it, and either error event faults
    // it with that event.
    auto race =
        TaskInterop::listenForEventOrErrorEvents(source, "complete", {"ioError", "securityError"});
    race->catchWith([] {});
    source.dispatchEvent("ioError");
    ASSERT_TRUE(race->isFaulted());
    EXPECT_EQ(asEvent(race->fault())->type(), "ioError");
    advance(0ms);
    EXPECT_EQ(source.listenerCount(), 0u) << "the losing listeners stop (deferred)";

    auto token = CancelTokenSource::create();
    auto cancelled =
        TaskInterop::listenForEventOrErrorEvents(source, "complete", {"ioError"}, token);
    cancelled->catchWith([] {});
    token->cancel();
    EXPECT_TRUE(cancelled->isRunning());
    // The first advance carries the cancel to the task, the second gives the listeners time to be
    // removed. After that "complete" finds nobody and the task stays cancelled.
    advance(0ms);
    EXPECT_TRUE(cancelled->isCancelled());
    advance(0ms);
    EXPECT_EQ(source.listenerCount(), 0u);
    source.dispatchEvent("complete");
    EXPECT_TRUE(cancelled->isCancelled());
}

TEST_F(InteropTest, FrameListenersWaitForTheirFrame) {
    // The clip starts on frame 1 of 4. Tick 1 leads to frame 2, tick 2 to 3, tick 3 to 4 and tick
    // 4 back to 1. So frame 3 is entered on tick 2 and left on tick 3, which also enters the end
    // frame.
    auto clip = std::make_shared<platform::MovieClip>();
    clip->setTotalFrames(4);
    clip->start();
    auto entered3 = TaskInterop::listenForEnterFrame(*clip, 3);
    auto left3 = TaskInterop::listenForExitFrame(*clip, 3);
    auto enteredEnd = TaskInterop::listenForEnterEndFrame(*clip);
    auto leftEnd = TaskInterop::listenForExitEndFrame(*clip);
    // The extra 0.01 ms carries the clock just past the tick, so a rounded interval cannot leave
    // it a moment short.
    auto frames = [&](int n) { advance(n * scheduler().frameInterval() + 0.01ms); };
    frames(1);
    EXPECT_TRUE(entered3->isRunning());
    frames(1);
    EXPECT_TRUE(entered3->isCompleted());
    EXPECT_TRUE(left3->isRunning());
    frames(1);
    EXPECT_TRUE(left3->isCompleted());
    EXPECT_TRUE(enteredEnd->isCompleted());
    EXPECT_TRUE(leftEnd->isRunning());
    frames(1);
    EXPECT_TRUE(leftEnd->isCompleted()) << "leaving frame 4 for frame 1";
}

TEST_F(InteropTest, LoadTextCompletesWithTheBodyOrFaultsWithTheNotice) {
    // The request goes out inside the call, so its address, timeout and headers can be checked
    // straight away.
    auto text = TaskInterop::loadText("https://host/a", 10000ms, {{"X-One", "1"}});
    ASSERT_EQ(http->count(), 1u);
    auto& call = http->at(0);
    EXPECT_EQ(call.request.url, "https://host/a");
    EXPECT_EQ(call.request.idleTimeout, 10000ms);
    EXPECT_EQ(call.request.headers, platform::net::HttpHeaderList({{"X-One", "1"}}));
    call.respond(200, "{\"a\":1}");
    // The body has been served, but the task is read only after the deferred work has run.
    advance(0ms);
    EXPECT_EQ(text->result().toString(), "{\"a\":1}");

    auto failed = TaskInterop::loadText("https://host/b");
    failed->catchWith([] {});
    // at() counts all requests of the test from 0, so each further load takes the next index.
    http->at(1).fail("Connection refused");
    advance(0ms);
    ASSERT_TRUE(failed->isFaulted());
    auto notice =
        std::dynamic_pointer_cast<platform::net::HttpErrorEvent>(asEvent(failed->fault()));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->type(), platform::net::HttpLoader::IO_ERROR);
    EXPECT_EQ(notice->text, "Connection refused");

    auto status = TaskInterop::loadText("https://host/c");
    status->catchWith([] {});
    http->at(2).respond(500, "oops");
    advance(0ms);
    EXPECT_TRUE(status->isFaulted()) << "an error status is an I/O error";

    auto idle = TaskInterop::loadText("https://host/d", 10000ms);
    idle->catchWith([] {});
    // At 9999 ms the limit of 10000 ms is not yet reached; 2 ms more make 10001 and the silent
    // request faults.
    advance(9999ms);
    EXPECT_TRUE(idle->isRunning());
    advance(2ms);
    EXPECT_TRUE(idle->isFaulted());
}

TEST_F(InteropTest, CancellingLoadTextClosesTheRequest) {
    auto token = CancelTokenSource::create();
    // The request is left unanswered, so only the token can end the task. Cancelling must also
    // close the request, not just settle the task.
    auto text = TaskInterop::loadText("https://host/slow", 0ms, {}, token);
    text->catchWith([] {});
    token->cancel();
    advance(0ms);
    EXPECT_TRUE(text->isCancelled());
    EXPECT_TRUE(http->at(0).closed());
}

TEST_F(InteropTest, LoadGivesTheLoaderWithItsDecodedPicture) {
    using platform::device::ContentLoader;
    auto picture = TaskInterop::load("https://host/p.png");
    ASSERT_EQ(http->count(), 1u);
    http->at(0).respond(200, testsupport::pngBytes(12, 7));
    advance(0ms);
    ASSERT_TRUE(picture->isCompleted());
    // The result carries a shared pointer to the loader. Asking for a different type would give
    // null, hence the check before the content is used.
    auto loader = picture->result().value<std::shared_ptr<ContentLoader>>();
    ASSERT_TRUE(loader && loader->content());
    EXPECT_EQ(loader->content()->bitmapData().size(), QSize(12, 7));

    auto fromBytes = TaskInterop::loadFromBytes(testsupport::pngBytes(3, 4));
    // Even with the bytes at hand the task does not settle inside the call, so a caller can attach
    // its handlers first.
    EXPECT_TRUE(fromBytes->isRunning()) << "never inside the call";
    advance(0ms);
    ASSERT_TRUE(fromBytes->isCompleted());
    EXPECT_EQ(fromBytes->result().value<std::shared_ptr<ContentLoader>>()->content()->width(), 3);
}

TEST_F(InteropTest, LoadFaultsWithItsNotice) {
    using platform::device::ContentLoader;
    // One row of the table: start makes the task, serve plays the answer, and type is the event
    // type expected as the fault. Rows that need no answer have an empty serve.
    struct Case {
        const char* what;
        std::function<TaskPtr()> start;
        std::function<void()> serve;
        QString type;
    };
    const Case cases[] = {
        {"refused", [] { return TaskInterop::load("https://host/a.png"); },
         [this] { http->last().fail("Connection refused"); }, ContentLoader::IO_ERROR},
        {"error status", [] { return TaskInterop::load("https://host/b.png"); },
         [this] { http->last().respond(404, "no"); }, ContentLoader::IO_ERROR},
        {"no picture", [] { return TaskInterop::load("https://host/c.png"); },
         [this] { http->last().respond(200, "<html>"); }, ContentLoader::IO_ERROR},
        {"bytes that are no picture", [] { return TaskInterop::loadFromBytes("nope"); }, [] {},
         ContentLoader::IO_ERROR},
        {"not a web address", [] { return TaskInterop::load("file:///etc/passwd"); }, [] {},
         ContentLoader::SECURITY_ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto task = c.start();
        task->catchWith([] {});
        // Runs right after start, so last() is the request that this row has just made.
        c.serve();
        advance(0ms);
        ASSERT_TRUE(task->isFaulted());
        EXPECT_EQ(faultType(task), c.type);
    }
    // The three web addresses each made a request; the row with bytes and the one with a file
    // address made none.
    EXPECT_EQ(http->count(), 3u) << "a file address is never requested";
}

TEST_F(InteropTest, CancellingALoadClosesItsRequest) {
    auto token = CancelTokenSource::create();
    auto picture = TaskInterop::load("https://host/slow.png", token);
    picture->catchWith([] {});
    // Picture loads follow the same rule as text loads: the cancel reaches the task on the next
    // advance and closes the open request.
    token->cancel();
    advance(0ms);
    EXPECT_TRUE(picture->isCancelled());
    EXPECT_TRUE(http->at(0).closed());
}

TEST_F(InteropTest, SoundsLoadAndPlayToTheirEnd) {
    using platform::device::Sound;
    auto loaded = TaskInterop::loadSound("https://host/ding.mp3");
    http->at(0).respond(200, "ID3-bytes");
    advance(0ms);
    ASSERT_TRUE(loaded->isCompleted());
    auto sound = loaded->result().value<std::shared_ptr<Sound>>();
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->bytes(), "ID3-bytes");

    auto played = TaskInterop::playSound(*sound);
    // The channel is there as soon as playSound returns, before the clock moves.
    ASSERT_EQ(sounds->live().size(), 1u);
    EXPECT_TRUE(sounds->live()[0]->playing());
    sounds->live()[0]->finish();
    // The end of the sound completes the task at once, but the channel is released only by the
    // deferred work below.
    ASSERT_TRUE(played->isCompleted());
    EXPECT_EQ(asEvent(played->result())->type(), platform::device::SoundChannel::SOUND_COMPLETE);
    advance(0ms);
    EXPECT_TRUE(sounds->live().empty()) << "the channel goes once it has ended";

    auto broken = TaskInterop::playSound(*sound);
    // Index 0 is the new channel, because the earlier one has gone. Its failure completes the task
    // instead of faulting it, so code waiting for the end of the sound goes on.
    sounds->live()[0]->fail("no decoder");
    EXPECT_TRUE(broken->isCompleted()) << "a sound that cannot play does not hang its task";

    // Loading differs from playing: a 404 faults the task with the sound's own error type.
    auto missing = TaskInterop::loadSound("https://host/none.mp3");
    missing->catchWith([] {});
    http->last().respond(404);
    advance(0ms);
    EXPECT_EQ(faultType(missing), Sound::IO_ERROR);
}

TEST_F(InteropTest, CancellingPlaySoundStopsIt) {
    // Made from bytes, so no request is needed before it can play.
    platform::device::Sound sound(QByteArray("bytes"));
    auto token = CancelTokenSource::create();
    auto played = TaskInterop::playSound(sound, token);
    played->catchWith([] {});
    ASSERT_EQ(sounds->live().size(), 1u);
    token->cancel();
    advance(0ms);
    EXPECT_TRUE(played->isCancelled());
    // The task is cancelled after the first advance; the channel is checked after a second one,
    // which lets its removal run.
    advance(0ms);
    EXPECT_TRUE(sounds->live().empty());
}

}  // namespace
