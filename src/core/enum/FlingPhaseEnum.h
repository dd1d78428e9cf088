#pragma once

#include <QString>

namespace core {

// The throw phases of a scrolled list. Values are compared by identity.
class FlingPhaseEnum {
public:
    static const FlingPhaseEnum BEGAN;
    static const FlingPhaseEnum ENDED;

    const QString name;

    FlingPhaseEnum(const FlingPhaseEnum&) = delete;
    FlingPhaseEnum& operator=(const FlingPhaseEnum&) = delete;

private:
    explicit FlingPhaseEnum(const char* n) : name(QString::fromLatin1(n)) {}
};

inline const FlingPhaseEnum FlingPhaseEnum::BEGAN{"fling_began"};
inline const FlingPhaseEnum FlingPhaseEnum::ENDED{"fling_ended"};

}  // namespace core
