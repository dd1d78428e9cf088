/*
 * Drives an `HttpLoader` over the fake HTTP port and checks which notices reach its listeners, in
 * which order and when. A test starts a load, scripts the answer on the recorded call and then
 * moves the clock with `advance`, which is what delivers the notices. The fixture's listeners
 * write them all to one list, so the order between different event types can be compared. The last
 * test needs no fixture and covers the header list helpers.
 */
#include "platform/net/FakeHttp.h"
#include "platform/net/HttpLoader.h"

#include "support/ContextFixture.h"

using namespace platform;
using namespace platform::net;
using namespace std::chrono_literals;

namespace {

class FakeHttpTest : public testsupport::ContextTest {
protected:
    // The loader is a member and so already built when the listeners are added here.
    FakeHttpTest() {
        loader.addEventListener(HttpLoader::HTTP_RESPONSE_STATUS, [this](Event& e) {
            seen << QString("status %1").arg(static_cast<HttpStatusEvent&>(e).status);
        });
        loader.addEventListener(HttpLoader::COMPLETE,
                                [this](Event&) { seen << "complete " + loader.data.toString(); });
        loader.addEventListener(HttpLoader::IO_ERROR, [this](Event& e) {
            seen << "ioError " + static_cast<HttpErrorEvent&>(e).text;
        });
    }
    HttpRequest request(Millis idle = {}) {
        HttpRequest r;
        r.url = "https://example.test/a";
        r.idleTimeout = idle;
        return r;
    }

    std::shared_ptr<FakeHttpPort> http = fakes.http;
    HttpLoader loader;
    QStringList seen;
};

TEST_F(FakeHttpTest, AnswersArriveThroughTheSchedulerStatusFirst) {
    loader.load(request());
    http->last().respond(404, "gone", {{"X-A", "1"}});
    // `respond` only queues the answer; even a step of 0 ms is needed before a listener hears of
    // it.
    EXPECT_TRUE(seen.isEmpty());
    advance(0ms);
    // A 404 with a body ends in complete, not in ioError.
    EXPECT_EQ(seen, QStringList({"status 404", "complete gone"}));
    EXPECT_FALSE(loader.loading());
}

TEST_F(FakeHttpTest, CloseAndNewLoadDropEveryNoticeOfTheOldExchange) {
    struct Case {
        const char* name;
        std::function<void()> act;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"close before answer", [&] { loader.close(); }, {}},
        {"new load abandons the old", [&] { loader.load(request()); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        // Without this, `front()` would return the call of the case before.
        http->clear();
        loader.load(request());
        auto& first = *http->calls().front();
        first.respond(200, "old");
        // Runs when the answer is already queued but not yet delivered. The second load gets no
        // answer of its own, so any entry in `seen` could only come from the old exchange.
        c.act();
        advance(0ms);
        EXPECT_EQ(seen, c.expected);
        EXPECT_TRUE(first.closed());
    }
}

TEST_F(FakeHttpTest, IdleTimeOutFailsOnlyAfterSilence) {
    loader.load(request(3000ms));
    advance(2999ms);
    EXPECT_TRUE(seen.isEmpty());
    http->last().respondStatus(200);
    advance(2999ms);  // the status restarted the idle clock
    EXPECT_EQ(seen, QStringList({"status 200"}));
    // Now 5999 ms have passed since the load, but exactly 3000 ms since the status, which is the
    // limit.
    advance(1ms);
    EXPECT_EQ(seen, QStringList({"status 200", "ioError idle time-out"}));
    EXPECT_FALSE(http->last().running());
}

TEST_F(FakeHttpTest, AListenerMayStartTheNextLoadFromComplete) {
    int loads = 0;
    loader.addEventListener(HttpLoader::COMPLETE, [&](Event&) {
        // The first two completions each start another load and the third does not, which makes
        // three requests in all.
        if (++loads < 3) loader.load(request());
    });
    loader.load(request());
    for (int i = 0; i < 3; ++i) {
        // `last()` is the call started from within the previous round's complete event. The bodies
        // are "0", "1" and "2", so the loader ends up holding "2".
        http->last().respond(200, QByteArray::number(i));
        advance(0ms);
    }
    EXPECT_EQ(loads, 3);
    EXPECT_EQ(http->count(), 3u);
    EXPECT_EQ(loader.data.toString(), "2");
}

TEST(HttpHeaders, EachNameOnceAtItsFirstPlaceWithItsLastValue) {
    // "accept" differs from "Accept" only in case and counts as the same header: its value "c"
    // replaces "a" at the first place.
    HttpHeaderList in = {{"Accept", "a"}, {"X-B", "b"}, {"accept", "c"}};
    HttpHeaderList expected = {{"Accept", "c"}, {"X-B", "b"}};
    EXPECT_EQ(uniqueHeaders(in), expected);
    EXPECT_EQ(headerValue(in, "ACCEPT"), "c");
    EXPECT_FALSE(hasHeader(in, "X-C"));
}

}  // namespace
