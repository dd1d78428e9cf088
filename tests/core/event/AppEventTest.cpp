/*
 * Builds events, reads them back and checks that a payload shows up only in the accessor that fits
 * both its kind and the event type. Clones must keep type-specific data and bubbling, also when
 * they are held through a base pointer. The last test sends an event through an EventDispatcher,
 * so that a listener registered for the concrete class reads the same action. Actions are compared
 * by address, which means the events have to hand on the very ActionEnum object they were given.
 */
#include "core/enum/ActionEnum.h"
#include "core/event/AppEvent.h"
#include "core/event/AssetEvent.h"
#include "core/event/CategoryEvent.h"
#include "platform/events/EventDispatcher.h"
#include "support/ContextFixture.h"

#include <cmath>

using namespace core;

namespace {
// The defaults mean that nothing landed, so a case spells out just the accessor it expects to be
// filled: {nullptr, {}, "id-7"} leaves action and toast empty and expects the updated id.
struct Expect {
    const ActionEnum* action = nullptr;
    QString toast{}, updatedId{}, productId{};
};
}  // namespace

TEST(AppEventTest, PayloadLandsInTheFieldOfItsTypeOrNowhere) {
    const ActionEnum* order = &ActionEnum::ORDER;
    struct Case {
        QString type;
        AppEvent::Payload payload;
        Expect expect;
    };
    const Case cases[] = {
        {AppEvent::ACTION_SELECTED, order, {order}},
        {AppEvent::SSO_LOGOUT, order, {order}},
        {AppEvent::ACTION_SELECTED, QString("ORDER"), {}},
        {AppEvent::SHOW_TOAST, QString("hi"), {nullptr, "hi"}},
        {AppEvent::SHOW_TOAST, order, {}},
        {AppEvent::UPDATE_COMPLETE, QString("id-7"), {nullptr, {}, "id-7"}},
        {AppEvent::SHOW_PRODUCT, QString("p1"), {nullptr, {}, {}, "p1"}},
        {AppEvent::SHOW_PRODUCT_WITH_ORDER, QString("p2"), {nullptr, {}, {}, "p2"}},
        {AppEvent::SHOW_PRODUCT, std::monostate{}, {}},
        {AppEvent::RESET, QString("dropped"), {}},
        {AppEvent::RESET, order, {}},
        {AppEvent::LOADING_COMPLETE, QString("x"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        AppEvent e(c.type, c.payload);
        EXPECT_EQ(e.type(), c.type);
        EXPECT_FALSE(e.bubbles());
        EXPECT_EQ(e.action(), c.expect.action);
        // QString treats null and empty as equal here, so these comparisons cannot tell them
        // apart. The null id has a test of its own below.
        EXPECT_EQ(e.toast(), c.expect.toast);
        EXPECT_EQ(e.updatedId(), c.expect.updatedId);
        EXPECT_EQ(e.productId(), c.expect.productId);
        EXPECT_TRUE(e.url().isNull());
    }
}

TEST(AppEventTest, ShowProductWithoutIdHasANullId) {
    AppEvent e(AppEvent::SHOW_PRODUCT);
    EXPECT_TRUE(e.productId().isNull());
}

TEST(AppEventTest, CloneKeepsTypePayloadAndBubbling) {
    AppEvent e(AppEvent::SSO_LOGOUT, &ActionEnum::ORDER, true);
    auto copy = e.clone();
    auto* typed = dynamic_cast<AppEvent*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->action(), &ActionEnum::ORDER);
    EXPECT_TRUE(typed->bubbles());

    CategoryEvent c(CategoryEvent::SHOW_SUBCATEGORIES, "c9", true);
    // release() gives up the smart pointer's ownership, so this copy has to be deleted by hand
    // further down.
    auto* cc = dynamic_cast<CategoryEvent*>(c.clone().release());
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(cc->id(), "c9");
    EXPECT_TRUE(cc->backAction());
    delete cc;

    AssetEvent a(AssetEvent::ASSETS_PROGRESS, 42);
    auto ac = a.clone();
    EXPECT_EQ(dynamic_cast<AssetEvent*>(ac.get())->progress(), 42);
}

TEST(AppEventTest, CategoryEventAlwaysBubblesAssetEventNever) {
    CategoryEvent plain(CategoryEvent::SHOW_SUBCATEGORIES, "c1");
    EXPECT_TRUE(plain.bubbles());
    EXPECT_FALSE(plain.backAction());
    EXPECT_EQ(plain.type(), "event_show_subcategories");

    AssetEvent loaded(AssetEvent::ASSETS_LOADED);
    EXPECT_FALSE(loaded.bubbles());
    // NaN is unequal to itself, so EXPECT_EQ could not check this default.
    EXPECT_TRUE(std::isnan(loaded.progress()));
}

class AppEventDispatchTest : public testsupport::ContextTest {};

TEST_F(AppEventDispatchTest, TypedListenersGetThePayload) {
    platform::EventDispatcher source;
    const ActionEnum* heard = nullptr;
    auto h =
        source.on<AppEvent>(AppEvent::ACTION_SELECTED, [&](AppEvent& e) { heard = e.action(); });
    AppEvent e(AppEvent::ACTION_SELECTED, &ActionEnum::CONFIG);
    source.dispatchEvent(e);
    EXPECT_EQ(heard, &ActionEnum::CONFIG);
}
