/*
 * Puts NFC tags to a simulated reader and follows them through RFIDManager and the plate request
 * to the SHOW_PRODUCT event. The fixture records the shown product ids and the cover switching,
 * and the test compares both with what the backend logged. Each tag must be finished before the
 * next, which hold() sees to by waiting.
 */
#include "support/ContentFixture.h"

#include "core/event/AppEvent.h"
#include "data/RFIDManager.h"
#include "data/api/AbstractApi.h"
#include "platform/device/nfc/DesktopExtensionPort.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;
using namespace core;
using namespace data;

namespace {

using platform::device::DesktopExtensionPort;

// A sake nigiri plate of Probenau in the sample data, and a tag nobody knows.
const QString kSakeNigiri = u"7181de3b-3e97-9259-2b60-3e3a9a1549f7"_s;
const QString kSakeNigiriTag = u"043A0000190380"_s;
const QString kUnknownTag = u"04000000000000"_s;

class PlateRoadIntegrationTest : public testsupport::ContentIntegrationTest {
protected:
    void SetUp() override {
        ContentIntegrationTest::SetUp();
        // The reader port is installed before init(), and the listener is in place before a tag is
        // injected.
        platform::PortSet{.extensions = nfc}.install(context);
        RFIDManager& manager = RFIDManager::instance();
        manager.init([this](bool on) { covers << on; });
        manager.on<AppEvent>(scope, AppEvent::SHOW_PRODUCT, [this](AppEvent& e) {
            // A null id is written as "no id", so an unknown tag leaves a visible entry in the
            // list.
            shown << (e.productId().isNull() ? QString("no id") : e.productId());
        });
    }
    // Holds the tag to the reader and waits for the product to be shown.
    bool hold(const QString& tag) {
        // The count is taken before the tag is injected, so a product shown at once is noticed
        // too. False means that the port refused the tag or nothing was shown in time.
        const int before = static_cast<int>(shown.size());
        if (!nfc->injectTag(tag)) return false;
        return waitFor([&] { return shown.size() > before; });
    }

    std::shared_ptr<DesktopExtensionPort> nfc = std::make_shared<DesktopExtensionPort>(true);
    platform::Scope scope;
    QStringList shown;
    QList<bool> covers;
};

TEST_F(PlateRoadIntegrationTest, AKnownTagShowsItsProductAndAnUnknownOneNoId) {
    ASSERT_TRUE(hold(kSakeNigiriTag));
    EXPECT_EQ(shown, QStringList({kSakeNigiri}));
    // One tag switches the cover on and off again once; after the second tag the list holds two
    // such pairs.
    EXPECT_EQ(covers, QList<bool>({true, false}));

    const QJsonArray requests = backend.requestsOf("KaitenProducts");
    ASSERT_EQ(requests.size(), 1);
    const QJsonObject request = requests[0].toObject();
    EXPECT_EQ(request["method"].toString(), "GET");
    EXPECT_TRUE(request["path"].toString().endsWith("/api/KaitenProducts/98/" + kSakeNigiriTag))
        << request["path"].toString().toStdString();
    // Exactly the endpoint table's headers, in its order, among what the
    // transport adds itself.
    QStringList own;
    // Each recorded header is a pair of name and value. Filtering keeps their order, so the
    // comparison below checks order and duplicates as well.
    for (const QJsonValue& h : request["headers"].toArray()) {
        const QString name = h.toArray()[0].toString();
        if (name == "Accept" || name.startsWith("X-Dorv") || name == "Authorization")
            own << name + ": " + h.toArray()[1].toString();
    }
    const QString dayCode =
        AbstractApi::dayCodeFor(context.scheduler().wallNow().toLocalTime().date());
    EXPECT_EQ(own, QStringList({"Accept: application/json", "X-Dorv: " + dayCode}));

    ASSERT_TRUE(hold(kUnknownTag));
    EXPECT_EQ(shown, QStringList({kSakeNigiri, "no id"}));
    EXPECT_EQ(covers, QList<bool>({true, false, true, false}));
}

}  // namespace
