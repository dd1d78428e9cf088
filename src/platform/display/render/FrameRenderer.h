#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/render/RenderWalk.h"

#include <QImage>
#include <QRegion>
#include <QSize>
#include <QTransform>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class Stage;

// Keeps the last painted frame of a stage and brings it up to date by
// repainting only what changed since: it records where every object's pixels
// went and from what, finds the objects that moved, changed, appeared or left,
// and repaints the union of their old and new places. Still subtrees are not
// even walked. Content that only moves is drawn as moved pixels; the frame
// after it rests draws it again at its exact place (needsSettle()).
class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();

    // Repaints what changed (everything on the first call, after a change of
    // size, transform or background, or after invalidateAll()); returns the
    // device area repainted, empty when nothing changed.
    QRegion render(const Stage& stage, QSize size, const QTransform& stageToDevice);
    const QImage& frame() const { return _frame; }
    // Some content was drawn as moving pixels: one more render, with nothing
    // changed, draws it at its exact place.
    bool needsSettle() const { return _unsettled; }
    // The next render repaints the whole frame.
    void invalidateAll() { _all = true; }
    // The last frame painted whole again from what the last render knew (what
    // the repainted areas must agree with).
    QImage paintWhole(const Stage& stage) const;

    // Separate areas repainted one by one; beyond this many, the closest are joined.
    static constexpr int kMaxAreas = 6;

private:
    struct Visit {
        QRect subtree;
        bool watch = false;
        bool unsettled = false;
    };
    // `parentMoving`: an ancestor moves by itself this frame.
    Visit visit(const DisplayObject& o, const QTransform& parentToDevice, double parentAlpha,
                const QRectF& clip, bool forced, bool parentMoving, std::uint64_t parent);
    Visit visitLayer(const DisplayObject& o, NodeRecord& r, const QTransform& toDevice,
                     double alpha, const QRectF& clip, bool known, bool forced, bool moving);
    // Damages the object's old and new pixels when anything they are drawn
    // from changed (`same`: its content or layer; `changed`: something else)
    // and records the new place; true when the content only moved and is
    // drawn as moved pixels (`moving`: it or an ancestor moves by itself).
    bool place(NodeRecord& r, const DisplayObject& o, const QTransform& toDevice, double alpha,
               const QRectF& clip, const QRect& drawn, bool known, bool same, bool changed,
               bool moving);
    // Pins a moving object to whole pixels from where it was last drawn exactly.
    static void pin(NodeRecord& r, const QTransform& local, const QTransform& natural, bool known);
    void hide(NodeRecord& r, std::uint64_t serial);
    // The object's records go; its pixels are damage.
    void drop(std::uint64_t serial, std::uint64_t parent);
    void forget(std::uint64_t serial, std::uint64_t parent);
    void compareChildren(const DisplayObject& parent, const std::vector<std::uint64_t>& before,
                         const std::vector<std::uint64_t>& now, std::uint64_t serial,
                         const QRect& areaBefore, const QRect& areaNow);
    void compareOrder(const std::vector<std::uint64_t>& before,
                      const std::vector<std::uint64_t>& now, std::uint64_t parent,
                      const QRect& areaBefore, const QRect& areaNow);
    // Pixels that moved by whole pixels, `by`, and are otherwise the same.
    void shifted(const DisplayObject& o, const QRect& before, const QRect& after, QPoint by) {
        _shifts.push_back({&o, before, after, by});
        if (!_passed)
            for (const QRect& r : {before, after})
                if (!r.isEmpty()) _below.push_back(r);
    }
    void damage(const QRect& r) {
        if (r.isEmpty()) return;
        _damage.push_back(r);
        if (_comparing) _orderDamage.push_back({_comparing, r});
        if (!_passed) _below.push_back(r);
    }
    // `o` damages pixels: the first to do so in paint order is noted.
    void noteDamage(const DisplayObject& o) {
        if (!_first) _first = &o;
    }
    // Pixels that something at or after the first change drew last frame.
    void drewAbove(const QRect& r) {
        if (_first && !r.isEmpty()) _above.push_back(r);
    }
    // The cover of this frame, its underlay brought up to date for painting `region`.
    const DisplayObject* chooseCover(const Stage& stage, const QRegion& region);
    // The underlay's pixels of `area` made where they are missing, copied
    // from the last frame where it holds them; false when they cannot be, or,
    // for a cover new this frame, when most would have to be painted.
    bool fillUnderlay(const Stage& stage, const QRect& area, const DisplayObject& cover,
                      bool fresh);
    // The underlay brought from below the cover up to below `to`, which follows it.
    bool raiseUnderlay(const Stage& stage, const DisplayObject& cover, const DisplayObject& to);
    // The pixels drawn from `from` on, in paint order, before `to`, which
    // follows it; none when the records do not tell.
    std::optional<QRegion> drawnBetween(const DisplayObject& from, const DisplayObject& to) const;
    // What of `area` the last frame shows as it lies below this frame's first
    // change: nothing drawn at or after it covered those pixels last frame.
    QRegion shownBelowFirst(const QRect& area) const;
    // The same where the underlay may start from it (`_seed`).
    QRegion seedable(const QRect& area) const;
    // What changed below the cover is little beside what its underlay keeps.
    bool littleBelow() const;
    QRegion damagedRegion(const QRect& screen) const;
    // The region as at most kMaxAreas areas that do not overlap, those
    // closest to each other joined first.
    static std::vector<QRect> areasOf(const QRegion& region);
    // Where the first object that changed only moved by whole pixels, with
    // all it holds, over nothing but one colour: its pixels in the frame
    // are moved as they are. Returns the pixels so brought up to date.
    QRegion scroll(const Stage& stage, const DisplayObject* cover, const QRect& screen);
    // Whether `o` moved by whole pixels along one axis this frame.
    bool startsShift(const DisplayObject& o) const;
    // Whether all of `r` in the underlay is one colour; noted in `_flat`.
    void noteFlat(const QRect& r);

    // While visiting: an object that holds this one appears as it moves.
    bool _appearing = false;
    struct Appearing {
        Appearing(bool& flag, bool appears) : _flag(flag), _was(flag) { _flag = _flag || appears; }
        ~Appearing() { _flag = _was; }
        Appearing(const Appearing&) = delete;
        Appearing& operator=(const Appearing&) = delete;
        bool& _flag;
        bool _was;
    };

    // The first object in paint order whose pixels changed this frame.
    const DisplayObject* _first = nullptr;
    // While visiting: the last frame's cover was met (or there is none);
    // the damage before it, and the last frame's pixels from the first change on.
    bool _passed = true;
    std::vector<const DisplayObject*> _coverPath;
    std::vector<QRect> _below;
    std::vector<QRect> _above;
    // The underlay may start from the last frame's pixels (the cover is this
    // frame's first change); where it did this frame, the frame holds them still.
    bool _seed = false;
    QRegion _seeded;
    QRegion _moved;            // pixels of the frame moved this frame
    bool _freshCover = false;  // the cover is new this frame
    // Damage of a change among the children of an object (the stage: itself),
    // which cannot be placed in the paint order more closely.
    const DisplayObject* _comparing = nullptr;
    std::vector<std::pair<const DisplayObject*, QRect>> _orderDamage;
    // The pixels below the cover (the first object whose pixels changed,
    // kept while only it and what follows it change): an area that holds
    // nothing else that changed starts from them.
    Underlay _underlay;
    // Where the underlay holds nothing but `_flatColour`, of what of it was
    // looked at since its pixels last changed.
    QRegion _flat, _flatLooked;
    std::uint32_t _flatColour = 0;
    DisplayRef _cover;
    bool _coverBare = false;  // nothing but the background below the cover

    NodeRecords _records;
    std::vector<std::uint64_t> _rootChildren;
    std::vector<QRect> _damage;
    struct Shift {
        const DisplayObject* object;
        QRect before, after;
        QPoint by;
    };
    std::vector<Shift> _shifts;
    // What is drawn after the first change and did not change: pixels that
    // a move of others' pixels must leave alone.
    std::vector<QRect> _still;
    QImage _frame;
    QTransform _stageToDevice;
    std::uint32_t _color = 0;
    bool _all = true;
    bool _unsettled = false;
};

}  // namespace platform
