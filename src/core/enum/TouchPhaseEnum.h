#pragma once

#include <QString>

namespace core {

// The touch phases of a scrolled list. Values are compared by identity.
class TouchPhaseEnum {
public:
    static const TouchPhaseEnum BEGAN;
    static const TouchPhaseEnum MOVED;
    static const TouchPhaseEnum ENDED;

    const QString name;

    TouchPhaseEnum(const TouchPhaseEnum&) = delete;
    TouchPhaseEnum& operator=(const TouchPhaseEnum&) = delete;

private:
    explicit TouchPhaseEnum(const char* n) : name(QString::fromLatin1(n)) {}
};

inline const TouchPhaseEnum TouchPhaseEnum::BEGAN{"touch_began"};
inline const TouchPhaseEnum TouchPhaseEnum::MOVED{"touch_moved"};
inline const TouchPhaseEnum TouchPhaseEnum::ENDED{"touch_ended"};

}  // namespace core
