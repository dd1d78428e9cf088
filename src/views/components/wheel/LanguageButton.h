#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"
#include "platform/library/Library.h"

#include <memory>

namespace core {
class LanguageEnum;
}  // namespace core

namespace views {

// A language arm of the wheel: the language's name in upper case on a sector of
// the inner ring, drawn pointing left from the turning point. Its children take no
// taps. Hidden (turned to -100 degrees, transparent) when built and whenever it
// leaves the display tree.
class LanguageButton : public platform::library::SymbolClip {
public:
    static inline const QString SYMBOL = QStringLiteral("btnLanguageButton");

    explicit LanguageButton(const core::LanguageEnum& language);
    ~LanguageButton() override;
    QString typeName() const override { return QStringLiteral("LanguageButton"); }

    const core::LanguageEnum* language() const { return _language; }
    void setLanguage(const core::LanguageEnum& language);
    // The background fades to 0.1 in 0.3 s, or to nothing in 0.1 s.
    void select();
    void unselect();
    bool isSelected() const { return _selected; }

    const std::shared_ptr<platform::Shape>& background() const { return _background; }
    const std::shared_ptr<platform::TextField>& caption() const { return _caption; }

private:
    void hide();

    const core::LanguageEnum* _language = nullptr;
    bool _selected = false;
    std::shared_ptr<platform::Shape> _background;
    std::shared_ptr<platform::TextField> _caption;
    platform::Scope _scope;
};

}  // namespace views
