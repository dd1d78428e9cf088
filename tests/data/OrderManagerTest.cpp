/*
 * Follows ordered products from the basket to the request that sends them. Each addition restarts
 * a wait of five seconds; when it runs out, all lines leave in one request and the basket is empty
 * before the answer arrives. A failed request raises an alert and does not bring the lines back.
 * The tests advance a simulated clock and read the body of the faked request.
 */
#include "support/DataFixture.h"

#include "core/enum/LanguageEnum.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "data/OrderManager.h"

using namespace core;
using namespace data;
using namespace std::chrono_literals;

namespace {

using testsupport::DataTest;

class OrderManagerTest : public DataTest {
protected:
    void add(const QString& id, int quantity) {
        OrderManager::instance().add(QJsonObject{{"productId", id}, {"quantity", quantity}});
    }
    // The index counts requests since the port was last cleared.
    QJsonObject sentBody(std::size_t i) {
        return QJsonDocument::fromJson(http->at(i).request.body).object();
    }
    // Returns a list and not a map, so the order of the lines is compared too.
    QList<QPair<QString, int>> lines(const QJsonObject& body) {
        QList<QPair<QString, int>> out;
        for (const auto& v : body.value("orderItems").toArray())
            out.append({v.toObject().value("productId").toString(),
                        v.toObject().value("quantity").toInt()});
        return out;
    }
};

TEST_F(OrderManagerTest, RepeatsMergeAndTheBasketGoesFiveSecondsAfterTheLastAddition) {
    struct Case {
        const char* name;
        std::vector<std::tuple<platform::Millis, QString, int>>
            additions;  // delay before, id, quantity
        QList<QPair<QString, int>> sent;
    };
    // In "A, B, A" the second A adds to the first line, 1 + 4 = 5, and keeps its place ahead of B.
    // In the last case the third addition comes at 9998 ms, so nothing is sent before 14998 ms.
    const std::vector<Case> cases = {
        {"same product 2 s apart", {{0ms, "A", 1}, {2000ms, "A", 2}}, {{"A", 3}}},
        {"A, B, A", {{0ms, "A", 1}, {1000ms, "B", 1}, {1000ms, "A", 4}}, {{"A", 5}, {"B", 1}}},
        {"a stream under 5 s apart",
         {{0ms, "A", 1}, {4999ms, "B", 1}, {4999ms, "C", 1}},
         {{"A", 1}, {"B", 1}, {"C", 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the port makes the counts and index 0 refer to this case alone.
        http->clear();
        for (const auto& [delay, id, quantity] : c.additions) {
            advance(delay);
            add(id, quantity);
        }
        advance(4999ms);
        EXPECT_EQ(http->count(), 0u);
        advance(1ms);
        ASSERT_EQ(http->count(), 1u);
        EXPECT_EQ(lines(sentBody(0)), c.sent);
        // Checked before the request is answered: the basket empties on sending, not on success.
        EXPECT_TRUE(OrderManager::instance().lines().isEmpty());
        answer(200);
    }
}

TEST_F(OrderManagerTest, TheBodyCarriesBranchSeatAndTheLanguageAtSendingTime) {
    add("A", 2);
    // The language changes after the addition, and languageId 2 below belongs to the new one. The
    // body is therefore filled in when it is sent.
    L::instance().setLocale(&LanguageEnum::EN);
    advance(5000ms);
    const QJsonObject body = sentBody(0);
    // The keys come back sorted, and the comparison also rejects an additional one.
    EXPECT_EQ(body.keys(), QStringList({"clientTypeId", "languageId", "orderItems",
                                        "paymentMethodId", "restaurantId", "seatNumber"}));
    EXPECT_EQ(body["clientTypeId"].toInt(), 1);
    EXPECT_EQ(body["restaurantId"].toInt(), 98);
    EXPECT_EQ(body["seatNumber"].toInt(), 5);
    EXPECT_EQ(body["languageId"].toInt(), 2);
    EXPECT_EQ(body["paymentMethodId"].toInt(), 1);
    EXPECT_TRUE(logContains("*** ApiOrder.save: " + QString::fromUtf8(http->at(0).request.body)));
}

TEST_F(OrderManagerTest, AFailedOrderIsLostAndTheNextBasketStartsEmpty) {
    add("A", 1);
    advance(5000ms);
    failTransfer();
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].message, L::i18n(Index::DIALOG_ERROR_API_PRODUCT_ORDER));
    add("B", 1);
    advance(5000ms);
    // Index 1 is the second request. It holds B alone, so the failed A was not carried over.
    EXPECT_EQ(lines(sentBody(1)), (QList<QPair<QString, int>>{{"B", 1}}));
}

TEST_F(OrderManagerTest, ASlowAnswerIsNoFailureButSilenceForThirtySecondsIs) {
    add("A", 1);
    advance(5000ms);
    advance(4000ms);
    ASSERT_TRUE(http->last().running()) << "still waiting for a busy network";
    http->last().respond(200);
    advance(0ms);
    EXPECT_TRUE(alerts().empty());

    add("B", 1);
    advance(5000ms);
    // One millisecond short of thirty seconds there is no alert yet; the next two milliseconds
    // cross the limit.
    advance(29999ms);
    EXPECT_TRUE(alerts().empty());
    advance(2ms);
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].message, L::i18n(Index::DIALOG_ERROR_API_PRODUCT_ORDER));
}

}  // namespace
