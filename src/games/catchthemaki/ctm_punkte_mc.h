#pragma once

#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "platform/runtime/Scope.h"

#include <QString>

namespace games {

// The points of a caught maki, rising from where it was caught and fading.
// At its last (32nd) frame it stops and sends "endFade", so that the game set
// takes it away.
class ctm_punkte_mc : public platform::library::SymbolClip {
public:
    static inline const QString END_FADE = QStringLiteral("endFade");
    static constexpr int LAST_FRAME = 32;

    ctm_punkte_mc();
    QString typeName() const override { return QStringLiteral("ctm_punkte_mc"); }

    void setPoints(int points);
    QString text() const;

private:
    std::shared_ptr<platform::TextField> field() const;

    platform::Scope _scope;  // last
};

}  // namespace games
