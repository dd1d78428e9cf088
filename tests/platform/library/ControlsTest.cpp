/*
 * Drives the library's controls the way a user would, by sending pointer and key input to a stage
 * and reading the state the controls end up in. Each test places a control directly on the stage,
 * so the coordinates of a tap are the control's position plus an offset within it. Change events
 * are tallied through counters kept by the fixture, which lets a test tell a user's choice from a
 * value set in code. The last test builds the same controls as children of a drawn symbol instead.
 */
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"
#include "platform/library/Controls.h"
#include "support/ContextFixture.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace lib = platform::library;
using platform::DisplayEvent;
using platform::Event;
using platform::MouseEvent;

namespace {

class ControlsTest : public testsupport::ContextTest {
protected:
    // Press and release at the same point, with no move between, which a control takes as a click
    // and not as a drag.
    void tap(QPointF p) {
        stage.pointerDown(p);
        stage.pointerUp(p);
    }
    // Both the stage and the returned pointer own the control, so it outlives its removal from the
    // stage for as long as the test holds it.
    template <class T>
    std::shared_ptr<T> place(double x, double y) {
        auto c = std::make_shared<T>();
        c->setPosition(x, y);
        stage.addChild(c);
        return c;
    }
    // Returns an index into counters, not the count itself. The number lives behind a shared
    // pointer that the listener also holds, so it stays valid when the vector grows for a further
    // counter.
    int changesOf(platform::DisplayObject& o) {
        auto count = std::make_shared<int>(0);
        o.addEventListener(scope, DisplayEvent::CHANGE, [count](Event&) { ++*count; });
        counters.push_back(count);
        return int(counters.size()) - 1;
    }
    int changes(int counter) { return *counters[std::size_t(counter)]; }

    platform::Stage stage;
    platform::Scope scope;
    std::vector<std::shared_ptr<int>> counters;
};

// The frame label follows the pointer: down while pressed, up after the release, disabled once
// switched off. A tap on the disabled button leaves the count at 1.
TEST_F(ControlsTest, ButtonTakesTapsAsOneObjectAndShowsItsPress) {
    auto button = place<lib::Button>(100, 100);
    button->setLabel("SPEICHERN");
    EXPECT_EQ(button->label(), "SPEICHERN");
    int clicks = 0;
    button->addEventListener(scope, MouseEvent::CLICK, [&](Event& e) {
        // The press may land on a part inside the button, yet listeners must see the button itself
        // as the target.
        EXPECT_EQ(e.target(), button.get());
        ++clicks;
    });
    stage.pointerDown({150, 130});
    EXPECT_EQ(button->currentLabel(), "down");
    stage.pointerUp({150, 130});
    EXPECT_EQ(button->currentLabel(), "up");
    EXPECT_EQ(clicks, 1);
    button->setEnabled(false);
    tap({150, 130});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->currentLabel(), "disabled");
    button->setSize(300, 80);
    EXPECT_NEAR(button->width(), 300, 1);
}

TEST_F(ControlsTest, CheckBoxTogglesOnATap) {
    auto box = place<lib::CheckBox>(100, 300);
    int counter = changesOf(*box);
    EXPECT_FALSE(box->selected());
    tap({110, 320});
    EXPECT_TRUE(box->selected());
    EXPECT_TRUE(box->child("mcCheck")->visible());
    // The box stands at x = 100, so this point is 100 px to its right and still toggles it.
    tap({200, 320});  // on the label
    EXPECT_FALSE(box->selected());
    EXPECT_EQ(changes(counter), 2);
    box->setSelected(true);
    EXPECT_EQ(changes(counter), 2) << "code sets it without a change event";
}

// Typing 2x3 after an existing 1 gives 123: the x is dropped by the restriction and the remaining
// characters go in behind the text already there.
TEST_F(ControlsTest, TextInputTakesTheAllowedCharactersOnly) {
    auto input = place<lib::TextInput>(100, 400);
    input->setRestrict("0-9");
    input->setText("1");
    // The tap gives the field the focus; typeText names no target, so without it the characters
    // would not reach this input.
    tap({200, 420});
    stage.typeText("2x3");
    EXPECT_EQ(input->text(), "123");
}

// The first item added becomes the selection without a pick, and adding items counts as no change:
// the counter reads 1 at the end, from the pick alone.
TEST_F(ControlsTest, ComboBoxOpensAListAndAPickSelects) {
    auto combo = place<lib::ComboBox>(100, 200);
    int counter = changesOf(*combo);
    combo->addItem("Deutsch", "de");
    combo->addItem("Français", "fr");
    combo->addItem("English", "en");
    EXPECT_EQ(combo->selectedIndex(), 0);
    EXPECT_EQ(combo->child<platform::TextField>("tfLabel")->text(), "Deutsch");
    tap({300, 215});
    ASSERT_TRUE(combo->isOpen());
    auto list = combo->dropDown();
    EXPECT_EQ(list->parent(), &stage);
    EXPECT_EQ(stage.getChildIndex(list.get()), stage.numChildren() - 1) << "on top";
    // The box's top at 200 plus its height of 30; the list hangs directly under it.
    EXPECT_EQ(list->y(), 230);
    // Rows 40 px high below the 30 px box: the third row is at 310..350.
    tap({300, 330});
    // The pick was at y = 330, and (330 - 230) / 40 = 2.5 falls into the row of index 2.
    EXPECT_FALSE(combo->isOpen());
    EXPECT_EQ(combo->selectedIndex(), 2);
    EXPECT_EQ(combo->selectedData().toString(), "en");
    EXPECT_EQ(combo->child<platform::TextField>("tfLabel")->text(), "English");
    EXPECT_EQ(changes(counter), 1);
    // The open list was a child of the stage itself, so a count of 1 shows that closing took it
    // off again.
    EXPECT_EQ(stage.numChildren(), 1);
}

TEST_F(ControlsTest, ComboBoxClosesOnAPressElsewhereAndWhenRemoved) {
    auto combo = place<lib::ComboBox>(100, 200);
    combo->addItem("A");
    combo->addItem("B");
    tap({300, 215});
    ASSERT_TRUE(combo->isOpen());
    // Outside both the box and its list, so it closes the list and keeps the selection at 0.
    tap({1000, 700});
    EXPECT_FALSE(combo->isOpen());
    EXPECT_EQ(combo->selectedIndex(), 0);
    tap({300, 215});
    ASSERT_TRUE(combo->isOpen());
    // The list is a sibling of the combo box on the stage, not its child, so it would stay behind
    // if the removal did not close it.
    stage.removeChild(combo);
    EXPECT_FALSE(combo->isOpen());
    EXPECT_EQ(stage.numChildren(), 0);
}

// Twelve rows of 40 px need 480 px, but just 160 are visible, so the list shows a window on its
// rows through its scroll rectangle. A press that moves scrolls that window and must not pick the
// row under the release.
TEST_F(ControlsTest, ALongListScrollsByDragWithoutPicking) {
    auto combo = place<lib::ComboBox>(100, 600);
    for (int i = 0; i < 12; ++i) combo->addItem(QString("Restaurant %1").arg(i));
    tap({300, 615});
    auto list = combo->dropDown();
    ASSERT_TRUE(list->scrollRect());
    EXPECT_EQ(list->scrollRect()->height(), 160) << "four rows fit below the box";
    stage.pointerDown({300, 750});
    stage.pointerMove({300, 700});
    stage.pointerMove({300, 650});
    stage.pointerUp({300, 650});
    EXPECT_TRUE(combo->isOpen()) << "a drag picks nothing";
    // The pointer went from y = 750 up to 650, so the content follows by the same 100 px.
    EXPECT_EQ(list->scrollRect()->y(), 100);
    tap({300, 650});  // now row 0 + (650 - 630 + 100) / 40 = row 3
    EXPECT_EQ(combo->selectedIndex(), 3);
}

// The symbol names Button, CheckBox, TextInput and ComboBox must yield the control classes and not
// plain clips when they stand inside another symbol; the typed child calls fail otherwise.
TEST_F(ControlsTest, ControlsNestedInADrawnForm) {
    auto& library = lib::Library::instance();
    library.addSymbol(QJsonDocument::fromJson(R"({"name": "mcForm", "children": [
        {"name": "btnSave", "type": "instance", "symbol": "Button", "x": 10},
        {"name": "checkboxServer", "type": "instance", "symbol": "CheckBox", "y": 80},
        {"name": "tfSeatNumber", "type": "instance", "symbol": "TextInput", "y": 140},
        {"name": "comboLanguage", "type": "instance", "symbol": "ComboBox", "y": 200}
    ]})")
                          .object());
    lib::SymbolClip form("mcForm");
    EXPECT_EQ(form.child<lib::Button>("btnSave")->x(), 10);
    EXPECT_TRUE(form.child<lib::CheckBox>("checkboxServer"));
    EXPECT_TRUE(form.child<lib::TextInput>("tfSeatNumber"));
    EXPECT_TRUE(form.child<lib::ComboBox>("comboLanguage"));
    EXPECT_EQ(library.errors(), QStringList());
}

}  // namespace
