// The control channel over its socket: lines as they arrive from a client.

#include "platform/display/Stage.h"
#include "platform/display/window/ControlChannel.h"

#include "support/IntegrationFixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QTemporaryDir>

namespace {

// Runs client and channel in one process, joined by a local socket in a temporary directory; each
// test sends raw bytes and reads the answers back in order.
class ControlChannelSocketTest : public testsupport::IntegrationTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(channel.listen(dir.filePath("control")));
        client.connectToServer(dir.filePath("control"));
        ASSERT_TRUE(waitFor([&] { return client.state() == QLocalSocket::ConnectedState; }));
    }
    void send(const QByteArray& bytes) {
        client.write(bytes);
        client.flush();
    }
    // The next answer line, or an empty object when none comes.
    QJsonObject answer() {
        // The wait's result is not used: canReadLine is asked again, so a partial line is never
        // parsed. A line that isn't a JSON object also gives an empty object.
        waitFor([&] { return client.canReadLine(); });
        if (!client.canReadLine()) return {};
        return QJsonDocument::fromJson(client.readLine()).object();
    }

    QTemporaryDir dir;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    // Built from stage, so it must be declared after it; members are destroyed in reverse, so the
    // client goes first and the directory last.
    platform::ControlChannel channel{stage};
    QLocalSocket client;
};

TEST_F(ControlChannelSocketTest, AnOverLongLineIsDroppedToItsEndWithOneError) {
    const QByteArray huge(3 << 20, 'x');
    // Its tail would be a command if the line were cut at the limit.
    send(huge.left(1 << 20));
    // The remaining 2 MiB and the tap share one line, since the first newline comes after "5 5".
    send(huge.mid(1 << 20) + "tap 5 5\n");
    send("help\n");
    QJsonObject first = answer();
    // Defaults to true so that a missing answer fails here too.
    EXPECT_FALSE(first.value("ok").toBool(true));
    EXPECT_EQ(first.value("error").toString(), "line too long");
    // A second error for the long line would turn up here in place of help's answer.
    QJsonObject second = answer();
    EXPECT_TRUE(second.value("ok").toBool()) << "the next line runs";
    EXPECT_TRUE(second.contains("commands"));
    EXPECT_EQ(stage->pointer(), QPointF()) << "no part of the long line ran";
}

TEST_F(ControlChannelSocketTest, AWaitBeyondADayIsRefused) {
    // A day is 24 * 60 * 60 * 1000 = 86400000 ms, so the second value is one past it.
    for (const char* line : {"wait 1e300\n", "wait 86400001\n"}) {
        send(line);
        QJsonObject r = answer();
        EXPECT_FALSE(r.value("ok").toBool(true)) << line;
        EXPECT_FALSE(r.value("error").toString().isEmpty()) << line;
    }
    send("wait 1\n");
    EXPECT_TRUE(answer().value("ok").toBool());
}

}  // namespace
