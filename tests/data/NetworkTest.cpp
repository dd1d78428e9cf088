/*
 * Steps the network probe, the application-mode request and the master-data poll through a
 * simulated clock and a fake HTTP port. Starting the monitor sends a probe, and a 200 announces
 * the network, after which the application-mode document is requested. Its signal value sets the
 * hub switch, and an explicit false starts the poll. Tests answer or fail the newest request,
 * advance the clock and count requests by URL, so the order of these steps matters.
 */
#include "support/DataFixture.h"

#include "core/enum/MasterDataModeEnum.h"
#include "data/NetworkMonitor.h"
#include "data/PullingManager.h"
#include "data/api/ApiApplicationMode.h"
#include "data/api/ApiMasterData.h"

using namespace core;
using namespace data;
using namespace std::chrono_literals;

namespace {

using testsupport::DataTest;

class NetworkTest : public DataTest {
protected:
    NetworkTest() {
        // The handler reads the status from the monitor, so each entry is the status in force when
        // the change was announced.
        NetworkMonitor::instance().addEventListener(
            scope, NetworkMonitor::NETWORK_CHANGE, [this](platform::Event&) {
                changes.push_back(NetworkMonitor::instance().networkStatus());
            });
    }
    // Compares the whole URL, which keeps the other requests on the same port out of the count.
    std::size_t probes() const {
        std::size_t n = 0;
        for (const auto& c : http->calls())
            if (c->request.url == "http://probe.test/") ++n;
        return n;
    }
    platform::Scope scope;
    std::vector<bool> changes;
};

TEST_F(NetworkTest, ProbeIsAnUncachedGetWithATimeOut) {
    NetworkMonitor::instance().start();
    const auto& r = last().request;
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.url, "http://probe.test/");
    // A cached 200 would report a network that is no longer there.
    EXPECT_TRUE(r.noCache);
    // Without a time limit a hung probe would stay busy and block the ones after it.
    EXPECT_GT(r.idleTimeout, 0ms);
}

TEST_F(NetworkTest, UpAtStartOneProbeOneChangeNoTimer) {
    auto& monitor = NetworkMonitor::instance();
    monitor.start();
    answer(200, "<html/>");
    EXPECT_TRUE(monitor.networkStatus());
    EXPECT_FALSE(monitor.timerRunning());
    // A minute has room for twelve intervals of five seconds, so a timer left running would show
    // up in the count.
    advance(60000ms);
    EXPECT_EQ(probes(), 1u);
    EXPECT_EQ(changes, std::vector<bool>({true}));
    EXPECT_TRUE(logContains("*** networkStatus: true"));
}

TEST_F(NetworkTest, OfflineAnswersProbeEveryFiveSecondsUntil200) {
    auto& monitor = NetworkMonitor::instance();
    monitor.start();
    // Only 200 counts as online. Another success code such as 204 or a redirect such as 301 is
    // treated like a failure.
    const std::vector<int> offline = {204, 500, 0, 301};  // 0: the transfer fails
    for (std::size_t i = 0; i < offline.size(); ++i) {
        SCOPED_TRACE(offline[i]);
        if (offline[i])
            answer(offline[i]);
        else
            failTransfer();
        EXPECT_FALSE(monitor.networkStatus());
        EXPECT_TRUE(monitor.timerRunning());
        // Stopping one millisecond short and then adding it pins the interval to exactly five
        // seconds. The first probe came from start(), hence i + 1 before the tick and i + 2 after
        // it.
        advance(4999ms);
        EXPECT_EQ(probes(), i + 1);
        advance(1ms);
        EXPECT_EQ(probes(), i + 2);
    }
    EXPECT_TRUE(changes.empty());  // failing probes announce nothing
    // The loop names the three status failures. The failed transfer has no status code but is
    // included in the total of four checked below.
    for (const char* reason :
         {"http status code 204", "http status code 500", "http status code 301"})
        EXPECT_TRUE(logContains(QString("*** network probe failed: ") + reason)) << reason;
    EXPECT_EQ(context.logLines().filter("network probe failed").size(), offline.size())
        << "each reason once";
    answer(200);
    EXPECT_FALSE(monitor.timerRunning());
    advance(30000ms);
    // Five probes in all: the one from start() and one after each of the four failures. The last
    // was answered with 200, which stopped the timer.
    EXPECT_EQ(probes(), offline.size() + 1);
    EXPECT_EQ(changes, std::vector<bool>({true}));
}

TEST_F(NetworkTest, ATickWhileAProbeRunsIsSkippedAndAHungProbeTimesOut) {
    auto& monitor = NetworkMonitor::instance();
    monitor.start();
    answer(503);
    advance(5000ms);  // second probe starts and hangs
    EXPECT_EQ(probes(), 2u);
    EXPECT_TRUE(monitor.flagBusy());
    // The second probe starts at 5 s. For the tick at 10 s to fall within its wait, PROBE_TIMEOUT
    // must be longer than five seconds.
    advance(NetworkCheck::PROBE_TIMEOUT - 1ms);  // the 10 s tick is skipped
    EXPECT_EQ(probes(), 2u);
    advance(1ms);  // the hung probe fails
    EXPECT_FALSE(monitor.flagBusy());
    advance(5000ms);
    // The time-out has to clear the busy flag, or this tick would be skipped as well.
    EXPECT_EQ(probes(), 3u);
}

TEST_F(NetworkTest, A200WhoseTransferThenFailsGoesOfflineAndProbesAgain) {
    auto& monitor = NetworkMonitor::instance();
    monitor.start();
    // Only the status arrives here and the transfer stays open. The monitor goes online on the
    // status alone and must take that back when the rest fails.
    last().respondStatus(200);
    advance(0ms);
    EXPECT_TRUE(monitor.networkStatus());
    last().fail();
    advance(0ms);
    EXPECT_FALSE(monitor.networkStatus());
    EXPECT_EQ(changes, std::vector<bool>({true, false}));
    advance(5000ms);
    EXPECT_EQ(probes(), 2u);
}

// Adds a count of COMPLETE events, which tell that the application mode is settled.
class PullingTest : public NetworkTest {
protected:
    PullingTest() {
        PullingManager::instance().addEventListener(scope, PullingManager::COMPLETE,
                                                    [this](platform::Event&) { ++completes; });
    }
    // Brings the network up and answers the application-mode request.
    void comeOnline() {
        NetworkMonitor::instance().start();
        answer(200);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(last().request.url, "https://static.test/signal.json");
    }
    std::size_t masterDataRequests() const {
        std::size_t n = 0;
        for (const auto& c : http->calls())
            if (c->request.url.contains("/MasterData")) ++n;
        return n;
    }
    int completes = 0;
};

TEST_F(PullingTest, ApplicationModeSetsTheHubSwitchAndThePoll) {
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        bool signal;
        bool polling;
    };
    // A missing key and an explicit false both leave the hub switch off, but only the explicit
    // false starts the poll. Unreadable, empty and missing documents count as answers too, so
    // COMPLETE still comes once.
    const std::vector<Case> cases = {
        {"hub on", 200, R"({"signal": true})", true, false},
        {"hub off", 200, R"({"signal": false})", false, true},
        {"no signal key", 200, R"({"other": 1})", false, false},
        {"not JSON", 200, "<html>", false, false},
        {"no content", 204, "", false, false},
        {"missing document", 404, "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is taken once per run, so each case needs a context, scheduler and ports of its
        // own.
        platform::Context run(std::make_unique<platform::Scheduler>());
        run.setLogToStderr(false);
        platform::FakePorts fakes;
        fakes.install(run);
        auto& port = fakes.http;
        // The probe address must be set before start() sends the probe.
        run.setSetting("probeUrl", "http://probe.test/");
        ConfigManager::instance().init(
            QJsonObject{{"restaurant", "Probenau"}, {"prodServer", "https://main.test"}});
        int done = 0;
        platform::Scope s;
        PullingManager::instance().addEventListener(s, PullingManager::COMPLETE,
                                                    [&](platform::Event&) { ++done; });
        NetworkMonitor::instance().start();
        port->last().respond(200);
        run.scheduler().advance(0ms);
        ASSERT_EQ(port->count(), 2u);
        port->last().respond(c.status, c.body);
        run.scheduler().advance(0ms);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(ConfigManager::signal(), c.signal);
        EXPECT_EQ(PullingManager::instance().polling(), c.polling);
        run.scheduler().advance(900000ms);
        // After fifteen minutes the port has seen the probe and the mode request, plus one poll if
        // polling is on.
        EXPECT_EQ(port->count(), c.polling ? 3u : 2u);
        // The listener goes first, before the singletons it is registered with are dropped.
        s.clear();
        run.dropSingles();
    }
}

TEST_F(PullingTest, FirstPollComesFifteenMinutesAfterTheDocumentThenEveryFifteen) {
    comeOnline();
    // This delay shows that the fifteen minutes run from the arrival of the document and not from
    // the start.
    advance(1234ms);
    answer(200, R"({"signal": false})");
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(logContains(R"(*** application mode: {"signal":false})"));
    EXPECT_TRUE(logContains("*** start pulling"));
    advance(899999ms);
    EXPECT_EQ(masterDataRequests(), 0u);
    advance(1ms);
    ASSERT_EQ(masterDataRequests(), 1u);
    // Before any handled answer the poll asks for everything.
    EXPECT_EQ(platform::net::headerValue(last().request.headers, "If-Modified-Since"), "1900-01");
    answer(200, "{}");
    advance(900000ms);
    EXPECT_EQ(masterDataRequests(), 2u);
    // The first poll was answered, so the second asks from a later point. The exact value is left
    // open here.
    EXPECT_NE(platform::net::headerValue(last().request.headers, "If-Modified-Since"), "1900-01");
    // An unanswered poll times out; the next one comes on time all the same.
    advance(900000ms);
    EXPECT_EQ(masterDataRequests(), 3u);
    EXPECT_EQ(completes, 1);
}

TEST_F(PullingTest, TheModeIsFetchedOncePerRunAndAFailedTransferIsRetried) {
    comeOnline();
    // A failed transfer does not settle the mode, unlike the 404 in the table above: no COMPLETE
    // comes, and the same URL is requested again after RETRY.
    failTransfer();
    EXPECT_EQ(completes, 0);
    advance(PullingManager::RETRY);
    ASSERT_EQ(last().request.url, "https://static.test/signal.json");
    answer(200, R"({"signal": true})");
    EXPECT_EQ(completes, 1);
    // Later network changes fetch nothing more.
    const std::size_t before = http->count();
    // This fetch is forced by hand and accounts for the one additional request. The mode is
    // already settled, so the answer false neither changes the switch nor raises a second
    // COMPLETE.
    ApiApplicationMode::instance().fetch();
    answer(200, R"({"signal": false})");
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(ConfigManager::signal());
    EXPECT_EQ(http->count(), before + 1);
}

}  // namespace
