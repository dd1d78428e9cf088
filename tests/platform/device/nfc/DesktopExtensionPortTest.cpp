/*
 * Drives the NFC reader context that DesktopExtensionPort hands out, with injectTag taking the
 * place of a physical tag. A tag is accepted once READ_TAG has been called, and is then reported
 * as a StatusEvent on a later scheduler turn, which the tests bring about with advance. The
 * fixture's listener calls GET_TAG_INFO during each event, so seen records both the order of the
 * reports and the id that was current at that moment.
 */
#include "platform/device/nfc/DesktopExtensionPort.h"
#include "platform/device/nfc/NfcExtension.h"

#include "support/ContextFixture.h"

using namespace platform;
using namespace platform::device;
using namespace std::chrono_literals;

namespace {

class DesktopNfcTest : public testsupport::ContextTest {
protected:
    DesktopNfcTest() {
        _context = port.createExtensionContext(nfc::EXTENSION_ID, nfc::CONTEXT_TYPE);
        _context->on<StatusEvent>(StatusEvent::STATUS, [this](StatusEvent& e) {
            // What a listener reads while it handles the event.
            seen << e.level + " " + _context->call(nfc::GET_TAG_INFO).toString();
        });
    }

    DesktopExtensionPort port{true};
    std::shared_ptr<ExtensionContext> _context;
    QStringList seen;
};

TEST_F(DesktopNfcTest, GivesTheReaderContextOnlyForItsIdAndType) {
    struct Case {
        QString id, type;
        bool found;
    };
    const Case cases[] = {
        {"com.tagrimo.nfcreader", "NfcTagReader", true},
        {"com.tagrimo.nfcreader", "Other", false},
        {"com.other", "NfcTagReader", false},
        {"", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(port.createExtensionContext(c.id, c.type) != nullptr, c.found)
            << c.id.toStdString() << "/" << c.type.toStdString();
    // The port hands out its own reader, not a new one, so calls through _context and through
    // port.nfc() act on the same object.
    EXPECT_EQ(_context.get(), &port.nfc());
}

TEST_F(DesktopNfcTest, IsSupportedAnswersTheChannelFlag) {
    EXPECT_TRUE(_context->call(nfc::IS_SUPPORTED).toBool());
    port.nfc().setSupported(false);
    EXPECT_FALSE(_context->call(nfc::IS_SUPPORTED).toBool());
    DesktopExtensionPort off(false);
    EXPECT_FALSE(off.nfc().call(nfc::IS_SUPPORTED).toBool());
}

TEST_F(DesktopNfcTest, TagsBeforeReadTagAreDropped) {
    EXPECT_FALSE(port.injectTag("A1"));
    // Gives a queued report the time to run, so that an empty list means dropped and not just
    // delayed.
    advance(10ms);
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_TRUE(logContains("tag dropped: A1"));
    EXPECT_EQ(_context->call(nfc::GET_TAG_INFO).toString(), "");
}

TEST_F(DesktopNfcTest, ReportsEachTagOnALaterTurnWithItsOwnId) {
    _context->call(nfc::READ_TAG, {QString()});
    EXPECT_TRUE(port.injectTag("A1"));
    EXPECT_TRUE(port.injectTag("B2"));
    EXPECT_TRUE(seen.isEmpty()) << "a reader reports on a later turn";
    advance(0ms);
    // Both tags were injected before the turn ran, yet the first event reads A1. The current id
    // must therefore change with each report; set at injection, it would read B2 twice.
    EXPECT_EQ(seen, QStringList({"tagReceived A1", "tagReceived B2"}));
    EXPECT_EQ(_context->call(nfc::GET_TAG_INFO).toString(), "B2");
}

TEST_F(DesktopNfcTest, DisposeDropsTagsStillOnTheirWay) {
    _context->call(nfc::READ_TAG, {QString()});
    port.injectTag("A1");
    // A1 was accepted but not yet reported; dispose must cancel the waiting report.
    _context->dispose();
    advance(0ms);
    EXPECT_TRUE(seen.isEmpty());
    // Reading cannot be started again on a disposed context, so the next tag is refused.
    _context->call(nfc::READ_TAG, {QString()});
    EXPECT_FALSE(port.injectTag("B2"));
}

TEST_F(DesktopNfcTest, KeepsDialogTextsAndRefusesUnknownCalls) {
    _context->call(nfc::SET_DIALOG_TEXT, {"Turn on NFC?", "Yes", "No"});
    EXPECT_EQ(port.nfc().dialogTexts(), QStringList({"Turn on NFC?", "Yes", "No"}));
    EXPECT_FALSE(_context->call("format").isValid());
    EXPECT_TRUE(logContains("nfc: unknown call format"));
}

TEST_F(DesktopNfcTest, AContextGoneBeforeItsTagIsReportedIsNotCalled) {
    auto own = std::make_shared<DesktopNfcContext>(true);
    int heard = 0;
    own->addEventListener(StatusEvent::STATUS, [&](Event&) { ++heard; });
    own->call(nfc::READ_TAG, {QString()});
    own->injectTag("A1");
    // The context goes while its report is still queued, so the queued work must cope with an
    // object that no longer exists.
    own.reset();
    advance(0ms);
    EXPECT_EQ(heard, 0);
}

}  // namespace
