/*
 * Drives the tag reader against a desktop port, a fake port and no port at all. Ports are
 * installed in the context before the reader is fetched, since it asks for its extension at that
 * point. A tag then travels from the port to the reader, which sends TAG_RECEIVED, and the
 * listener fetches the text with getTagInfo().
 */
#include "data/nfcReader/NfcTagReader.h"
#include "data/nfcReader/TagReaderEvent.h"
#include "platform/device/nfc/DesktopExtensionPort.h"
#include "platform/device/nfc/FakeExtensionPort.h"
#include "platform/device/nfc/NfcExtension.h"

#include "support/ContextFixture.h"

using namespace platform;
using namespace platform::device;
using namespace data;
using namespace std::chrono_literals;

namespace {

class NfcTagReaderTest : public testsupport::ContextTest {
protected:
    void listen(NfcTagReader& reader) {
        // The text is fetched inside the handler, so two tags in a row are recorded one by one.
        // The reader is held by reference and must outlive its listener.
        reader.addEventListener(TagReaderEvent::TAG_RECEIVED, [this, &reader](Event& e) {
            EXPECT_FALSE(e.bubbles());
            tags << reader.getTagInfo();
        });
    }
    QStringList tags;
};

TEST_F(NfcTagReaderTest, OneReaderPerRun) {
    PortSet{.extensions = std::make_shared<DesktopExtensionPort>(true)}.install(context);
    NfcTagReader& a = NfcTagReader::getInstance();
    EXPECT_EQ(&a, &NfcTagReader::getInstance());
}

TEST_F(NfcTagReaderTest, ReportsTagsFromTheDesktopReaderOnceStarted) {
    auto port = std::make_shared<DesktopExtensionPort>(true);
    PortSet{.extensions = port}.install(context);
    NfcTagReader& reader = NfcTagReader::getInstance();
    listen(reader);
    ASSERT_TRUE(reader.isSupported());
    // A tag injected before initNfcReader() is refused and not kept for later, so 04A1B2 appears
    // once in the final list.
    EXPECT_FALSE(port->injectTag("04A1B2")) << "not reading yet";
    reader.initNfcReader();
    port->injectTag("04A1B2");
    port->injectTag("04C3D4");
    advance(0ms);
    EXPECT_EQ(tags, QStringList({"04A1B2", "04C3D4"}));
}

TEST_F(NfcTagReaderTest, PassesItsCallsThroughAndIgnoresOtherLevels) {
    auto& port = fakes.extensions;
    auto ext = port->add(nfc::EXTENSION_ID, nfc::CONTEXT_TYPE);
    ext->setResult(nfc::IS_SUPPORTED, false);
    ext->setResult(nfc::GET_TAG_INFO, "77");
    NfcTagReader& reader = NfcTagReader::getInstance();
    listen(reader);
    EXPECT_EQ(port->requests(), QStringList({"com.tagrimo.nfcreader/NfcTagReader"}));

    EXPECT_FALSE(reader.isSupported());
    // The call goes through to the extension even though isSupported() has just answered false.
    reader.initNfcReader();
    reader.setDialogWindowsText("NFC is off", "Settings", "Cancel");
    ASSERT_EQ(ext->calls().size(), 3u);
    EXPECT_EQ(ext->calls()[1].name, "readTag");
    EXPECT_EQ(ext->calls()[1].args, QVariantList({QString("")}));
    EXPECT_EQ(ext->calls()[2].name, "setDialogText");
    EXPECT_EQ(ext->calls()[2].args, QVariantList({"NFC is off", "Settings", "Cancel"}));

    ext->sendStatus("x", "error");
    // The level is matched with its case, so this one is ignored like "error".
    ext->sendStatus("x", "TAGRECEIVED");
    EXPECT_TRUE(tags.isEmpty());
    ext->sendStatus("x", "tagReceived");
    // The text comes from the extension's tag info, 77, and not from the status code "x".
    EXPECT_EQ(tags, QStringList({"77"}));
}

TEST_F(NfcTagReaderTest, WithoutTheExtensionReadsNothing) {
    // No port at all, and a port that lacks the extension.
    for (bool withPort : {false, true}) {
        // A fresh context for each pass gives it a reader of its own, so the second pass doesn't
        // reuse the one made without a port.
        platform::Context run(std::make_unique<Scheduler>());
        if (withPort) FakePorts().install(run);
        NfcTagReader& reader = NfcTagReader::getInstance();
        EXPECT_FALSE(reader.isSupported());
        reader.initNfcReader();
        EXPECT_EQ(reader.getTagInfo(), "");
    }
}

}  // namespace
