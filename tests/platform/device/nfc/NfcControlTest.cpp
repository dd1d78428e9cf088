/*
 * Sends text commands through a ControlChannel and follows a tag id from the "tag" command to the
 * reader's StatusEvent. addTagCommand connects the channel to the port, and the JSON answer tells
 * at once whether the reader took the id, while the event itself needs a further scheduler turn.
 */
#include "platform/device/nfc/DesktopExtensionPort.h"
#include "platform/device/nfc/NfcControl.h"
#include "platform/device/nfc/NfcExtension.h"
#include "platform/display/Stage.h"
#include "platform/display/window/ControlChannel.h"

#include "support/ContextFixture.h"

using namespace platform;
using namespace platform::device;
using namespace std::chrono_literals;

namespace {

class NfcControlTest : public testsupport::ContextTest {
protected:
    NfcControlTest() {
        addTagCommand(channel, *port);
        port->nfc().addEventListener(
            StatusEvent::STATUS, [this](Event& e) { tags << static_cast<StatusEvent&>(e).code; });
    }
    QJsonObject run(const QString& line) {
        // Relies on execute answering before it returns; otherwise this stays an empty object,
        // whose "ok" reads as false.
        QJsonObject answer;
        channel.execute(line, [&](QJsonObject r) { answer = std::move(r); });
        return answer;
    }

    std::shared_ptr<DesktopExtensionPort> port = std::make_shared<DesktopExtensionPort>(true);
    ControlChannel channel{std::make_shared<Stage>()};
    QStringList tags;
};

TEST_F(NfcControlTest, TagCommandHandsTheIdToTheReader) {
    EXPECT_TRUE(channel.commandNames().contains("tag"));
    EXPECT_FALSE(run("tag 04A1B2").value("ok").toBool()) << "nobody reads tags yet";

    port->nfc().call(nfc::READ_TAG, {QString()});
    const QJsonObject answer = run("tag 04A1B2");
    EXPECT_TRUE(answer.value("ok").toBool());
    EXPECT_EQ(answer.value("tag").toString(), "04A1B2");
    advance(0ms);
    // The id refused before READ_TAG is not delivered late, so there is one entry.
    EXPECT_EQ(tags, QStringList({"04A1B2"}));
    EXPECT_EQ(port->nfc().call(nfc::GET_TAG_INFO).toString(), "04A1B2");

    for (const char* bad : {"tag", "tag a b"}) {
        EXPECT_FALSE(run(bad).value("ok").toBool()) << bad;
        EXPECT_TRUE(run(bad).value("error").toString().contains("usage")) << bad;
    }
    advance(0ms);
    // Neither malformed command passed an id on to the reader.
    EXPECT_EQ(tags.size(), 1);
}

}  // namespace
