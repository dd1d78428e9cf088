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
          _stage(stage),
          _local(local),
          _buttonDown(buttonDown),
          _related(related) {}

    double stageX() const { return _stage.x(); }
    double stageY() const { return _stage.y(); }
    double localX() const { return _local.x(); }
    double localY() const { return _local.y(); }
    QPointF stagePoint() const { return _stage; }
    QPointF localPoint() const { return _local; }
    bool buttonDown() const { return _buttonDown; }
    // Over/out: the object the pointer came from or went to (may be null).
    DisplayObject* relatedObject() const { return _related; }
    // The display object the event was dispatched on.
    DisplayObject* targetObject() const;
    DisplayObject* currentTargetObject() const;

    // Asks the stage to repaint as soon as the handlers of this event are done.
    void updateAfterEvent() { *_update = true; }
    bool updateRequested() const { return *_update; }

    std::unique_ptr<Event> clone() const override { return std::make_unique<MouseEvent>(*this); }

private:
    QPointF _stage;
    QPointF _local;
    bool _buttonDown;
    DisplayObject* _related;
    // Shared between copies so that a clone's request reaches the stage too.
    std::shared_ptr<bool> _update = std::make_shared<bool>(false);
};

// A key press or release, dispatched on the stage's focus (or the stage).
class KeyboardEvent : public Event {
public:
    static inline const QString KEY_DOWN = QStringLiteral("keyDown");
    static inline const QString KEY_UP = QStringLiteral("keyUp");

    KeyboardEvent(QString type, unsigned charCode, unsigned keyCode, bool shift = false,
                  bool ctrl = false, bool alt = false)
        : Event(std::move(type), true, true),
          _charCode(charCode),
          _keyCode(keyCode),
          _shift(shift),
          _ctrl(ctrl),
          _alt(alt) {}

    // The character as a UTF-16 code (0 for keys without one).
    unsigned charCode() const { return _charCode; }
    unsigned keyCode() const { return _keyCode; }
    bool shiftKey() const { return _shift; }
    bool ctrlKey() const { return _ctrl; }
    bool altKey() const { return _alt; }

    std::unique_ptr<Event> clone() const override { return std::make_unique<KeyboardEvent>(*this); }

private:
    unsigned _charCode;
    unsigned _keyCode;
    bool _shift, _ctrl, _alt;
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
        : Event(std::move(type), true), _related(related) {}
    DisplayObject* relatedObject() const { return _related; }
    std::unique_ptr<Event> clone() const override { return std::make_unique<FocusEvent>(*this); }

private:
    DisplayObject* _related;
};

}  // namespace platform
