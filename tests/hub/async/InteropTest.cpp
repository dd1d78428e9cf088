#include "hub/async/AsyncTestSupport.h"

#include "hub/async/CancelToken.h"
#include "hub/async/TaskInterop.h"

#include "platform/events/EventDispatcher.h"

namespace {

// Answers transfers on demand; keeps every request it was given.
class FakeTransfers : public TextTransferPort {
public:
    struct Open {
        TextRequest request;
        std::function<void(int, const QByteArray&)> done;
        std::function<void(const QString&)> failed;
        bool closed = false;
    };
    class Transfer : public TextTransfer {
    public:
        explicit Transfer(std::shared_ptr<Open> open) : open_(std::move(open)) {}
        void start(const TextRequest& request, std::function<void(int, const QByteArray&)> done,
                   std::function<void(const QString&)> failed) override {
            open_->request = request;
            open_->done = std::move(done);
            open_->failed = std::move(failed);
        }
        void close() override { open_->closed = true; }

    private:
        std::shared_ptr<Open> open_;
    };
    std::unique_ptr<TextTransfer> open() override {
        opened.push_back(std::make_shared<Open>());
        return std::make_unique<Transfer>(opened.back());
    }
    std::vector<std::shared_ptr<Open>> opened;
};

class InteropTest : public AsyncTest {
protected:
    InteropTest() { context.setPort<TextTransferPort>(transfers); }
    std::shared_ptr<FakeTransfers> transfers = std::make_shared<FakeTransfers>();
    platform::EventDispatcher source;
};

TEST_F(InteropTest, ListenersSettleOnceAndStopListening) {
    auto ok = TaskInterop::listenForEvent(source, "open");
    auto bad = TaskInterop::listenForErrorEvent(source, "fail");
    bad->catchWith([] {});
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
    EXPECT_EQ(source.listenerCount(), 0u);
    EXPECT_EQ(raisedText([&] { TaskInterop::listenForEventWhere(source, "x", nullptr); }),
              "condition == null");
}

TEST_F(InteropTest, RaceEndsTheLosersAndHonoursTheCallersToken) {
    auto race =
        TaskInterop::listenForEventOrErrorEvents(source, "complete", {"ioError", "securityError"});
    race->catchWith([] {});
    source.dispatchEvent("ioError");
    ASSERT_TRUE(race->isFaulted());
    EXPECT_EQ(asEvent(race->fault())->type(), "ioError");
    advance(0);
    EXPECT_EQ(source.listenerCount(), 0u) << "the losing listeners stop (deferred)";

    auto token = CancelTokenSource::create();
    auto cancelled =
        TaskInterop::listenForEventOrErrorEvents(source, "complete", {"ioError"}, token);
    cancelled->catchWith([] {});
    token->cancel();
    EXPECT_TRUE(cancelled->isRunning());
    advance(0);
    EXPECT_TRUE(cancelled->isCancelled());
    advance(0);
    EXPECT_EQ(source.listenerCount(), 0u);
    source.dispatchEvent("complete");
    EXPECT_TRUE(cancelled->isCancelled());
}

TEST_F(InteropTest, LoadTextCompletesWithTheBodyOrFaultsWithTheNotice) {
    auto text = TaskInterop::loadText("https://host/a", 10000, {{"X-One", "1"}});
    ASSERT_EQ(transfers->opened.size(), 1u);
    auto& open = *transfers->opened[0];
    EXPECT_EQ(open.request.url, "https://host/a");
    EXPECT_EQ(open.request.idleTimeoutMs, 10000);
    EXPECT_EQ(open.request.headers, RequestHeaders({{"X-One", "1"}}));
    open.done(200, "{\"a\":1}");
    EXPECT_EQ(text->result().toString(), "{\"a\":1}");

    auto failed = TaskInterop::loadText("https://host/b");
    failed->catchWith([] {});
    transfers->opened[1]->failed("Connection refused");
    ASSERT_TRUE(failed->isFaulted());
    auto notice = std::dynamic_pointer_cast<LoaderEvent>(asEvent(failed->fault()));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->type(), TextLoader::IO_ERROR);
    EXPECT_EQ(notice->text, "Connection refused");

    auto status = TaskInterop::loadText("https://host/c");
    status->catchWith([] {});
    transfers->opened[2]->done(500, "oops");
    EXPECT_TRUE(status->isFaulted()) << "an error status is an I/O error";
}

TEST_F(InteropTest, CancellingLoadTextClosesTheRequest) {
    auto token = CancelTokenSource::create();
    auto text = TaskInterop::loadText("https://host/slow", 0, {}, token);
    text->catchWith([] {});
    token->cancel();
    advance(0);
    EXPECT_TRUE(text->isCancelled());
    EXPECT_TRUE(transfers->opened[0]->closed);
}

}  // namespace
