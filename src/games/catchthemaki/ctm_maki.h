#pragma once

#include "platform/events/Timer.h"
#include "platform/library/Library.h"
#include "platform/runtime/Scope.h"

#include <QString>

#include <chrono>
#include <memory>

namespace games {

// One falling maki of catch the maki, on one of the four drawn maki clips. It
// falls on its own 40 ms timer and tells the game set what became of it:
// "showPoints" when its picture meets the bowl's catch zone above y 590,
// "killMaki" when it reaches y 770. A caught maki keeps its place beside the
// bowl and its picture sinks into the sauce.
class ctm_maki : public platform::library::SymbolClip {
public:
    static inline const QString SHOW_POINTS = QStringLiteral("showPoints");
    static inline const QString KILL_MAKI = QStringLiteral("killMaki");

    static constexpr std::chrono::milliseconds TICK{40};
    static constexpr double START_Y = 170;
    static constexpr double MIN_X = 37;
    static constexpr double MAX_X = 1105;
    // Caught only while its y is less than this.
    static constexpr double CATCH_LIMIT_Y = 590;
    static constexpr double MISS_Y = 770;

    explicit ctm_maki(const QString& symbol);
    QString typeName() const override { return QStringLiteral("ctm_maki"); }

    // Places the maki at y 170 and a random x and starts its fall, `speed`
    // pixels per tick.
    void setMovements(int speed, int points);
    // The bowl, whose child "hitmask" is the catch zone.
    void setSchale(const std::shared_ptr<platform::DisplayObjectContainer>& schale);
    // The points it is worth.
    int getMakiType() const { return _points; }
    int speed() const { return _speed; }
    bool caught() const { return _caught; }
    // Its x less the bowl's, taken at the catch.
    double offset() const { return _offset; }
    bool falling() const { return _movement.running(); }
    // Ends its movement for good.
    void halt() { _movement.stop(); }

    const std::shared_ptr<platform::DisplayObject>& picture() const { return _picture; }

protected:
    void onRemovedFromStage() override;
    void describe(QJsonObject& out) const override;

private:
    void move();
    void catchIt(const platform::DisplayObjectContainer& schale);

    std::shared_ptr<platform::DisplayObject> _picture;
    std::shared_ptr<platform::DisplayObject> _sink;
    std::weak_ptr<platform::DisplayObjectContainer> _schale;
    std::weak_ptr<platform::DisplayObject> _hitmask;
    int _speed = 0;
    int _points = 0;
    bool _caught = false;
    double _offset = 0;
    platform::Timer _movement{TICK};
    platform::Scope _scope;  // last
};

}  // namespace games
