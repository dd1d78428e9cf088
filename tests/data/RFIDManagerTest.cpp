#include "support/DataFixture.h"

#include "core/event/AppEvent.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "data/RFIDManager.h"
#include "platform/device/nfc/DesktopExtensionPort.h"
#include "platform/device/nfc/FakeExtensionPort.h"
#include "platform/device/nfc/NfcExtension.h"

using namespace core;
using namespace data;

namespace {

using namespace platform::device;
using namespace std::chrono_literals;

class RFIDManagerTest : public testsupport::DataTest {
protected:
    // The port must be installed before the first RFIDManager::instance(), because creating the
    // manager already starts the reading of tags.
    RFIDManagerTest() { platform::PortSet{.extensions = nfc}.install(context); }
    // Makes the manager, gives it the cover and records what it does.
    RFIDManager& make() {
        RFIDManager& m = RFIDManager::instance();
        m.init([this](bool on) { seen << (on ? "cover up" : "cover down"); });
        m.on<AppEvent>(scope, AppEvent::SHOW_PRODUCT, [this](AppEvent& e) {
            EXPECT_FALSE(e.bubbles());
            // A null product id is a result of its own: the lookup worked, but there is no product
            // to name.
            seen << (e.productId().isNull() ? QString("show no id") : "show " + e.productId());
        });
        return m;
    }
    QStringList alertTexts() {
        QStringList out;
        for (const auto& a : alerts()) out << a.message + " / " + a.title;
        return out;
    }

    std::shared_ptr<DesktopExtensionPort> nfc = std::make_shared<DesktopExtensionPort>(true);
    platform::Scope scope;
    QStringList seen;
};

TEST_F(RFIDManagerTest, EveryEndOfALookupTakesTheCoverDownOnce) {
    const QString plateAlert =
        L::i18n(Index::DIALOG_ERROR_API_PLATE) + " / " + L::i18n(Index::DIALOG_ERROR_TITLE);
    struct Case {
        const char* name;
        int status;  // 0: the transfer fails
        QByteArray body;
        QString shown;  // empty: nothing shown, the plate alert instead
    };
    // There are three outcomes. A 200 with a product object shows its id, another success code
    // shows no id whatever the body says, and all the rest raise the alert, including a 200 whose
    // body is no object.
    const Case cases[] = {
        {"known plate", 200, R"({"productId":"P42","prices":[]})", "show P42"},
        {"unknown plate", 204, "", "show no id"},
        {"other success", 202, "whatever", "show no id"},
        {"not found", 404, "", ""},
        {"server error", 500, "", ""},
        {"no network", 0, "", ""},
        {"not a product", 200, "[1,2]", ""},
        {"not json", 200, "<html>", ""},
    };
    // One manager serves all the cases, so the record and the alerts are cleared before each tag.
    make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        platform::device::AlertRecorder::instance().clear();
        nfc->injectTag("04A1B2");
        advance(0ms);
        // The cover must be up while the request is still unanswered.
        ASSERT_EQ(seen, QStringList({"cover up"}));
        EXPECT_EQ(last().request.url, "https://main.test/api/KaitenProducts/98/04A1B2");
        if (c.status)
            answer(c.status, c.body);
        else
            failTransfer();
        // The cover comes down before the product is shown, and exactly once for each lookup.
        QStringList expected{"cover up", "cover down"};
        if (!c.shown.isEmpty()) expected << c.shown;
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(alertTexts(), c.shown.isEmpty() ? QStringList{plateAlert} : QStringList{});
    }
    EXPECT_TRUE(logContains("*** plateId: 04A1B2"));
}

TEST_F(RFIDManagerTest, ATagIdIsLoggedWithItsControlCharactersEscaped) {
    make();
    // The zero character is added separately because it would end the string literal. A raw line
    // break would let a tag id start a log line of its own, so it has to appear as a visible
    // escape.
    nfc->injectTag(QString("04\x1b[2J") + QChar(0) + "A\nforged");
    advance(0ms);
    EXPECT_TRUE(logContains("*** plateId: 04\\x1b[2J\\0A\\nforged"));
    for (const QString& line : context.logLines())
        EXPECT_FALSE(line.contains(QChar(0)) || line.contains(QChar(0x1b))) << line.toStdString();
}

TEST_F(RFIDManagerTest, ATagDuringALookupStartsAnotherUnderTheSameCover) {
    make();
    nfc->injectTag("T1");
    advance(0ms);
    // Keeps hold of the first request, since last() refers to the second one after the next tag.
    auto& first = last();
    nfc->injectTag("T2");
    advance(0ms);
    EXPECT_TRUE(first.closed()) << "the first lookup is abandoned";
    // The switch is called with true twice and with no "down" in between, so a cover must cope
    // with being put up again.
    EXPECT_EQ(seen, QStringList({"cover up", "cover up"}));
    answer(200, R"({"productId":"P2"})");
    EXPECT_EQ(seen, QStringList({"cover up", "cover up", "cover down", "show P2"}));
    // Ten more seconds show that the abandoned lookup adds no late "cover down" and no product.
    advance(10000ms);
    EXPECT_EQ(seen.size(), 4);
}

TEST_F(RFIDManagerTest, AStartUpHandsANewCoverSwitch) {
    RFIDManager& m = make();
    QStringList other;
    // A second init() replaces the cover switch. The SHOW_PRODUCT listener from make() stays, so
    // the cover calls land in one list and the product in the other.
    m.init([&](bool on) { other << (on ? "up" : "down"); });
    nfc->injectTag("T1");
    advance(0ms);
    answer(204);
    EXPECT_EQ(other, QStringList({"up", "down"}));
    EXPECT_EQ(seen, QStringList({"show no id"}));
}

TEST_F(RFIDManagerTest, ReadsTagsOnlyWhereTheDeviceCan) {
    for (bool supported : {false, true}) {
        // A context for each round gives a newly created manager, which is when support is
        // checked.
        platform::Context run(std::make_unique<platform::Scheduler>());
        auto port = std::make_shared<FakeExtensionPort>();
        auto ext = port->add(nfc::EXTENSION_ID, nfc::CONTEXT_TYPE);
        // The answer about support must be ready before the manager is created.
        ext->setResult(nfc::IS_SUPPORTED, supported);
        platform::PortSet{.extensions = port}.install(run);
        RFIDManager::instance();
        // Creating the manager is enough to issue one read call; without support there is none.
        EXPECT_EQ(ext->countOf(nfc::READ_TAG), supported ? 1 : 0);
        if (supported) {
            EXPECT_EQ(ext->calls().back().args, QVariantList({QString()}));
        }
    }
}

}  // namespace
