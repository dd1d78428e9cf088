#pragma once

#include "platform/tween/Tween.h"

#include <optional>
#include <vector>

namespace platform::tween {

// A sequence of animations placed at times on one play head: pause, play,
// restart, seek, reverse and a time scale apply to all of it. A timeline is
// complete at its end going forwards and "reverse complete" at 0 going
// backwards. Children run forwards in the order added and backwards in the
// reverse order, so chained tweens of one property come back to the start.
class Timeline : public Animation {
public:
    // A root timeline; it starts playing at once unless paused.
    static std::shared_ptr<Timeline> create(bool paused = false);
    // The same, tied to an owner's scope: killed with its children when the scope goes.
    static std::shared_ptr<Timeline> create(Scope& scope, bool paused = false);

    double duration() const override;

    // Places an animation (taken off the root if it played there) at `position`
    // seconds, or at the current end when none is given; its delay adds on.
    Timeline& add(std::shared_ptr<Animation> child, std::optional<double> position = {});
    std::shared_ptr<Tween> to(const Target& target, double duration, const Vars& vars,
                              std::optional<double> position = {});
    std::shared_ptr<Tween> from(const Target& target, double duration, const Vars& vars,
                                std::optional<double> position = {});
    std::shared_ptr<Tween> fromTo(const Target& target, double duration, const Vars& fromVars,
                                  const Vars& toVars, std::optional<double> position = {});
    // A call when the play head passes `position` going forwards.
    Timeline& call(Animation::Callback fn, std::optional<double> position = {});
    std::size_t childCount() const { return _children.size(); }
    // Takes a child out; it no longer plays.
    void remove(const std::shared_ptr<Animation>& child);
    void clear();
    void kill() override;

protected:
    Timeline() = default;
    void render(double time, bool suppressEvents) override;

private:
    struct Child {
        std::shared_ptr<Animation> animation;
        double start;
    };
    std::vector<Child> _children;
};

}  // namespace platform::tween
