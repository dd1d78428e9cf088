#pragma once

#include "platform/events/Event.h"

#include <QPointF>
#include <QString>

namespace platform {

class DisplayObject;

// Type texts of the display tree's plain events.
struct DisplayEvent {
    static inline const QString ADDED = QStringLiteral("added");
    static inline const QString ADDED_TO_STAGE = QStringLiteral("addedToStage");
    static inline const QString REMOVED = QStringLiteral("removed");
    static inline const QString REMOVED_FROM_STAGE = QStringLiteral("removedFromStage");
    static inline const QString ENTER_FRAME = QStringLiteral("enterFrame");
    static inline const QString CHANGE = QStringLiteral("change");
};

// A pointer event: press, move, release, click, double click, over and out.
// stageX/stageY are in design-screen coordinates, localX/localY in the target's.
class MouseEvent : public Event {
public:
    static inline const QString MOUSE_DOWN = QStringLiteral("mouseDown");
    static inline const QString MOUSE_MOVE = QStringLiteral("mouseMove");
    static inline const QString MOUSE_UP = QStringLiteral("mouseUp");
    static inline const QString CLICK = QStringLiteral("click");
    static inline const QString DOUBLE_CLICK = QStringLiteral("doubleClick");
    static inline const QString MOUSE_OVER = QStringLiteral("mouseOver");
    static inline const QString MOUSE_OUT = QStringLiteral("mouseOut");
    static inline const QString ROLL_OVER = QStringLiteral("rollOver");
    static inline const QString ROLL_OUT = QStringLiteral("rollOut");
    static inline const QString RELEASE_OUTSIDE = QStringLiteral("releaseOutside");

    MouseEvent(QString type, bool bubbles, QPointF stage, QPointF local, bool buttonDown = false,
               DisplayObject* related = nullptr)
        : Event(std::move(type), bubbles),
          stage_(stage),
          local_(local),
          buttonDown_(buttonDown),
          related_(related) {}

    double stageX() const { return stage_.x(); }
    double stageY() const { return stage_.y(); }
    double localX() const { return local_.x(); }
    double localY() const { return local_.y(); }
    QPointF stagePoint() const { return stage_; }
    QPointF localPoint() const { return local_; }
    bool buttonDown() const { return buttonDown_; }
    // Over/out: the object the pointer came from or went to (may be null).
    DisplayObject* relatedObject() const { return related_; }
    // The display object the event was dispatched on.
    DisplayObject* targetObject() const;
    DisplayObject* currentTargetObject() const;

    // Asks the stage to repaint as soon as the handlers of this event are done.
    void updateAfterEvent() { *update_ = true; }
    bool updateRequested() const { return *update_; }

    std::unique_ptr<Event> clone() const override { return std::make_unique<MouseEvent>(*this); }

private:
    QPointF stage_;
    QPointF local_;
    bool buttonDown_;
    DisplayObject* related_;
    // Shared between copies so that a clone's request reaches the stage too.
    std::shared_ptr<bool> update_ = std::make_shared<bool>(false);
};

// A key press or release, dispatched on the stage's focus (or the stage).
class KeyboardEvent : public Event {
public:
    static inline const QString KEY_DOWN = QStringLiteral("keyDown");
    static inline const QString KEY_UP = QStringLiteral("keyUp");

    KeyboardEvent(QString type, unsigned charCode, unsigned keyCode, bool shift = false,
                  bool ctrl = false, bool alt = false)
        : Event(std::move(type), true, true),
          charCode_(charCode),
          keyCode_(keyCode),
          shift_(shift),
          ctrl_(ctrl),
          alt_(alt) {}

    // The character as a UTF-16 code (0 for keys without one).
    unsigned charCode() const { return charCode_; }
    unsigned keyCode() const { return keyCode_; }
    bool shiftKey() const { return shift_; }
    bool ctrlKey() const { return ctrl_; }
    bool altKey() const { return alt_; }

    std::unique_ptr<Event> clone() const override { return std::make_unique<KeyboardEvent>(*this); }

private:
    unsigned charCode_;
    unsigned keyCode_;
    bool shift_, ctrl_, alt_;
};

// Key codes as the display platform numbers them.
struct Keyboard {
    static constexpr unsigned BACKSPACE = 8;
    static constexpr unsigned TAB = 9;
    static constexpr unsigned ENTER = 13;
    static constexpr unsigned SHIFT = 16;
    static constexpr unsigned CONTROL = 17;
    static constexpr unsigned ESCAPE = 27;
    static constexpr unsigned SPACE = 32;
    static constexpr unsigned PAGE_UP = 33;
    static constexpr unsigned PAGE_DOWN = 34;
    static constexpr unsigned END = 35;
    static constexpr unsigned HOME = 36;
    static constexpr unsigned LEFT = 37;
    static constexpr unsigned UP = 38;
    static constexpr unsigned RIGHT = 39;
    static constexpr unsigned DOWN = 40;
    static constexpr unsigned DELETE_KEY = 46;

    // "Enter", "Backspace", "Left", "A", "5", … (case-insensitive); 0 when unknown.
    static unsigned codeForName(const QString& name);
    // The key code that types `ch` (letters and digits as upper-case ASCII).
    static unsigned codeForChar(QChar ch);
};

// Focus moving between objects; relatedObject is the other side of the move.
class FocusEvent : public Event {
public:
    static inline const QString FOCUS_IN = QStringLiteral("focusIn");
    static inline const QString FOCUS_OUT = QStringLiteral("focusOut");

    FocusEvent(QString type, DisplayObject* related)
        : Event(std::move(type), true), related_(related) {}
    DisplayObject* relatedObject() const { return related_; }
    std::unique_ptr<Event> clone() const override { return std::make_unique<FocusEvent>(*this); }

private:
    DisplayObject* related_;
};

}  // namespace platform
