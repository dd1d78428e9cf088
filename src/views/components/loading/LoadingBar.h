#pragma once

#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "views/components/loading/SpinnerTurn.h"

namespace views {

// The spinner, and in its full-screen form a cover over the whole screen with
// a large spinner and an optional info text. Its spinner turns while the bar
// is on the stage.
class LoadingBar : public platform::library::SymbolClip {
public:
    static constexpr bool SMALL = true;
    static constexpr double INFO_BOX_Y_POS_WITH_TEXT = 562;

    explicit LoadingBar(bool fullScreen = false, const QString& infoText = QString(),
                        bool small = false);
    QString typeName() const override { return QStringLiteral("LoadingBar"); }

    // The spinner kept (large or small).
    const std::shared_ptr<platform::Sprite>& spinner() const { return _spinner; }
    // Null when not full-screen.
    std::shared_ptr<platform::TextField> tfInfo() const;
    bool turning() const { return _turn.turning(); }

private:
    std::shared_ptr<platform::Sprite> _spinner;
    SpinnerTurn _turn;
};

}  // namespace views
