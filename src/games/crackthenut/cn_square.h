#pragma once

#include "platform/library/Library.h"

#include <memory>

namespace games {

// One square of crack the nut's grid, named by its index. Its inner picture
// SQ takes the colour when it lights up or is found; the square itself takes
// the taps, its children none.
class cn_square : public platform::library::SymbolClip {
public:
    // The drawn square's side, before it is scaled to its level's size.
    static constexpr double DRAWN_SIDE = 100;

    explicit cn_square(int index);
    QString typeName() const override { return QStringLiteral("cn_square"); }

    int index() const { return _index; }
    bool tapped() const { return _tapped; }
    void setTapped(bool on) { _tapped = on; }
    bool takesInput() const { return mouseEnabled(); }
    void setInput(bool on) { setMouseEnabled(on); }
    // Whether SQ carries a colour now.
    bool lit() const;
    // Sizes the square to `side` pixels.
    void setSide(double side);
    const std::shared_ptr<platform::DisplayObject>& sq() const { return _sq; }

protected:
    void describe(QJsonObject& out) const override;

private:
    int _index;
    bool _tapped = false;
    std::shared_ptr<platform::DisplayObject> _sq;
};

}  // namespace games
