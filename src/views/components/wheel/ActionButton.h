#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"
#include "platform/library/Library.h"

#include <QString>

#include <memory>

namespace views {

// One arm of the wheel: an action's caption on a sector of the fan, drawn pointing
// left from the turning point. Its children take no taps, so a tap anywhere on the
// sector targets the arm itself.
class ActionButton : public platform::library::SymbolClip {
public:
    static inline const QString SYMBOL = QStringLiteral("btnAction");
    // How far out the icon of an arm stands, and how far its caption moves in for it.
    static constexpr double ICON_DISTANCE = 645;
    static constexpr double ICON_ROOM = 40;

    ActionButton(unsigned actionId, const QString& labelId);
    ~ActionButton() override;
    QString typeName() const override { return QStringLiteral("ActionButton"); }

    unsigned actionId() const { return _actionId; }
    bool isSelected() const { return _selected; }
    // Shows the closing line (mcBorder) on the last arm only.
    void isLast(bool last);
    void select();
    void unselect();
    // Caption: the text of its text id, upper case.
    void localize();

    const std::shared_ptr<platform::Shape>& background() const { return _background; }
    const std::shared_ptr<platform::TextField>& caption() const { return _caption; }
    const std::shared_ptr<platform::Shape>& border() const { return _border; }
    // The drawn icon, or null for an arm without one.
    const std::shared_ptr<platform::DisplayObject>& icon() const { return _icon; }

private:
    unsigned _actionId;
    QString _labelId;
    bool _selected = false;
    std::shared_ptr<platform::Shape> _background;
    std::shared_ptr<platform::TextField> _caption;
    std::shared_ptr<platform::Shape> _border;
    std::shared_ptr<platform::DisplayObject> _icon;
    platform::Scope _scope;
};

}  // namespace views
