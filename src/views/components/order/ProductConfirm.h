#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "views/components/loading/ConfirmTurn.h"

#include <functional>
#include <memory>

namespace views {

// The order confirmation over the detail: a turning spinner, then the done
// mark and "ordered"; runs its function once, 2.25 s after it was shown.
class ProductConfirm : public platform::library::SymbolClip {
public:
    static constexpr double WIDTH = 500;
    static constexpr double HEIGHT = 240;

    explicit ProductConfirm(std::function<void()> done);
    QString typeName() const override { return QStringLiteral("ProductConfirm"); }

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void showDone();

    std::function<void()> _done;
    std::shared_ptr<platform::TextField> _tfInfo;
    ConfirmTurn _turn;
    bool _started = false;
    platform::Scope _scope;  // last
};

}  // namespace views
