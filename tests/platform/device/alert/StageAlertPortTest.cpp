/*
 * Drives a StageAlertPort on a real Stage and checks its dialogs from two sides: the port's own
 * list from openAlerts, and the display objects found in its layer. A dialog closes through a
 * simulated press and release on one of its buttons or through pressButton, and either way the
 * callback given to show receives the button's index. Each test gets a fresh stage and port, and
 * dialogs are addressed in the order they were shown.
 */
#include "platform/device/alert/StageAlertPort.h"

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include "support/ContextFixture.h"

using namespace platform;
using platform::device::StageAlertPort;

namespace {

class StageAlertPortTest : public testsupport::ContextTest {
protected:
    std::shared_ptr<Sprite> dialogAt(int i) {
        return std::dynamic_pointer_cast<Sprite>(port.layer()->getChildAt(i));
    }
    // Taps the middle of a dialog's button as a finger would.
    void tap(const std::shared_ptr<Sprite>& dialog, int button) {
        auto panel = dialog->childAs<Sprite>("panel");
        auto b = panel->getChildByName("button" + QString::number(button));
        // A failed ASSERT leaves just this helper, so the calling test goes on after it.
        ASSERT_TRUE(b);
        // Pointer events take stage coordinates, so the bounds are asked for in the stage's space.
        QRectF r = b->getBounds(&stage);
        stage.pointerDown(r.center());
        stage.pointerUp(r.center());
    }
    static QString textOf(const std::shared_ptr<Sprite>& dialog, const QString& name) {
        return dialog->childAs<Sprite>("panel")->childAs<TextField>(name)->text();
    }

    // The port is built from the stage, so the stage must be declared first; it is then also
    // destroyed last.
    Stage stage;
    StageAlertPort port{stage};
};

TEST_F(StageAlertPortTest, ShowsTitleMessageAndButtonsAndOneOkWhenNoneAreGiven) {
    port.show("Achtung", "config_dorv.txt konnte nicht geladen werden", {}, {});
    port.show("Frage", "Weiter?", {"Ja", "Nein"}, {});
    auto alerts = port.openAlerts();
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0].title, "Achtung");
    EXPECT_EQ(alerts[0].buttons, QStringList{"OK"});
    EXPECT_EQ(alerts[1].buttons, QStringList({"Ja", "Nein"}));
    EXPECT_EQ(textOf(dialogAt(0), "tfTitle"), "Achtung");
    EXPECT_EQ(textOf(dialogAt(0), "tfMessage"), "config_dorv.txt konnte nicht geladen werden");
    auto panel = dialogAt(1)->childAs<Sprite>("panel");
    // Buttons are numbered from 0: two labels give button0 and button1.
    EXPECT_TRUE(panel->getChildByName("button1"));
    EXPECT_FALSE(panel->getChildByName("button2"));
}

TEST_F(StageAlertPortTest, ATapOnAButtonClosesThatDialogAndReportsTheButton) {
    std::vector<std::pair<int, int>> pressed;
    port.show("A", "first", {"OK"}, [&](int i) { pressed.push_back({1, i}); });
    port.show("B", "second", {"Ja", "Nein"}, [&](int i) { pressed.push_back({2, i}); });
    // The newest lies on top and takes the tap.
    tap(dialogAt(1), 1);
    ASSERT_EQ(port.openAlerts().size(), 1u);
    EXPECT_EQ(port.openAlerts()[0].message, "first");
    // With the upper dialog closed, the remaining one is still at index 0 of the layer.
    tap(dialogAt(0), 0);
    EXPECT_TRUE(port.openAlerts().empty());
    // The pairs hold dialog and button: the second dialog's "Nein" comes first, then the first
    // dialog's "OK".
    EXPECT_EQ(pressed, (std::vector<std::pair<int, int>>{{2, 1}, {1, 0}}));
    EXPECT_FALSE(port.pressButton(0));
}

TEST_F(StageAlertPortTest, DialogsStayAboveWhatIsLaidOnTheStageLaterAndTakeItsTaps) {
    int below = 0;
    auto page = std::make_shared<Sprite>();
    page->graphics().beginFill(0xFFFFFF);
    page->graphics().drawRect(0, 0, 1280, 800);
    page->addEventListener(MouseEvent::CLICK, [&](Event&) { ++below; });
    port.show("A", "message", {}, {});
    // The page is added after the dialog, so without reordering it would cover the layer and take
    // the tap.
    stage.addChild(page);
    EXPECT_EQ(stage.getChildIndex(port.layer().get()), stage.numChildren() - 1);
    stage.pointerDown({10, 10});
    stage.pointerUp({10, 10});
    EXPECT_EQ(below, 0);
    ASSERT_TRUE(port.pressButton(0));
    stage.pointerDown({10, 10});
    stage.pointerUp({10, 10});
    EXPECT_EQ(below, 1);
}

TEST_F(StageAlertPortTest, ACallbackMayOpenTheNextDialog) {
    port.show("A", "one", {}, [&](int) { port.show("B", "two", {}, {}); });
    // The callback opens B while A is being closed; just B may remain.
    ASSERT_TRUE(port.pressButton(0));
    ASSERT_EQ(port.openAlerts().size(), 1u);
    EXPECT_EQ(port.openAlerts()[0].message, "two");
}

}  // namespace
