#pragma once

#include "platform/display/paint/RenderState.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QTransform>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

class QPainter;
class QPainterPath;

namespace platform {

class DisplayObject;
class Stage;

// What the frame renderer knew of an object when it last painted it: where its
// pixels went and what they were drawn from.
struct NodeRecord {
    QTransform toDevice;  // where it was drawn: its place, pinned while it moves
    QTransform local;     // its own place in its parent's space
    // While it moves by itself, it is drawn at whole pixels from where it was
    // last drawn exactly (`anchor`): at `pinned`, the translation drawn.
    std::optional<QPointF> pinned;
    QPointF anchor;
    QRectF clip;  // what the clips of the ancestors left visible, device pixels
    double alpha = 0;
    std::uint64_t treeVersion = 0;
    std::uint64_t contentVersion = 0;
    std::uint64_t parent = 0;   // serial of the parent it was painted under
    std::uint64_t maskKey = 0;  // the mask's place and version
    QRectF maskBounds;          // the mask's outline on the device
    bool maskIsRect = false;    // that outline is one upright rectangle
    QRect drawn;                // device pixels of its own content (or of its layer)
    QRect subtree;              // the same for it and all its descendants
    std::vector<std::uint64_t> children;
    bool hidden = false;
    bool layer = false;       // drawn through an effects layer; its children have no records
    bool moving = false;      // its content was drawn as moved pixels
    bool travelling = false;  // it or an ancestor moves by itself
    bool unsettled = false;   // moving, or something below it is
    // Looked at every frame: it or something below is masked (a mask moves on
    // its own) or shows objects that are not its children (a button's states).
    bool watch = false;
};
using NodeRecords = std::unordered_map<std::uint64_t, NodeRecord>;

// The pixels a frame holds below one object (the cover), painted before it:
// while only the cover and what lies above it change, an area starts from
// them instead of painting everything below again.
struct Underlay {
    QImage pixels;  // the frame's size
    QRegion valid;  // where they hold what lies below the cover
};

// One paint of a display tree with QPainter. Colour transforms and drop
// shadows are drawn through an offscreen layer of the object; scroll
// rectangles and masks clip. With records, subtrees whose pixels lie outside
// the area painted are skipped and moving content is drawn as moved pixels.
class RenderWalk {
public:
    // `records` may be null (a plain paint); `cache` off paints every content
    // directly, keeping no copies.
    RenderWalk(const NodeRecords* records, bool cache) : _records(records), _cache(cache) {}

    // The stage within `area` (device pixels): its background, then its children.
    void paintStage(QPainter& painter, const Stage& stage, const QTransform& stageToDevice,
                    const QRectF& area);
    // Over pixels that hold what lies below `cover` within `area`: the cover
    // and everything after it; false, with nothing painted, when the walk
    // never met the cover.
    bool paintAbove(QPainter& painter, const Stage& stage, const QTransform& stageToDevice,
                    const QRect& area, const DisplayObject& cover);
    // Only what is painted before `cover` within `area`, its background
    // included. False when the walk never met the cover; `drew` tells
    // whether anything but the background lay there.
    bool paintBelow(QPainter& painter, const Stage& stage, const QTransform& stageToDevice,
                    const QRect& area, const DisplayObject& cover, bool& drew);
    // Over pixels that hold what lies below `from`: `from` and what follows
    // it, up to `to`. False when the walk did not meet both.
    bool paintBetween(QPainter& painter, const Stage& stage, const QTransform& stageToDevice,
                      const QRect& area, const DisplayObject& from, const DisplayObject& to);
    // One object and its descendants; `parentToDevice` maps its parent's space.
    void paintObject(QPainter& painter, const DisplayObject& object,
                     const QTransform& parentToDevice, double parentAlpha);

    // Where an object is drawn: its place on the device with the translation
    // it is pinned to while it moves.
    static QTransform placed(const QTransform& natural, const NodeRecord* record) {
        if (!record || !record->pinned) return natural;
        return QTransform(natural.m11(), natural.m12(), natural.m21(), natural.m22(),
                          record->pinned->x(), record->pinned->y());
    }
    // The outline of a mask on the device.
    static void addMaskPath(const DisplayObject& mask, const QTransform& rootToDevice,
                            QPainterPath& out);
    // Whether `o` is `root` or lies below it.
    static bool within(const DisplayObject* o, const DisplayObject* root);
    // The device area of an object's effects layer (unclipped).
    static QRect layerArea(const DisplayObject& object, const QTransform& toDevice,
                           const QTransform& rootToDevice);
    // Largest layer of colour alone drawn whole past the device's edge.
    static constexpr std::int64_t kMaxWholeLayerPixels = 2 * 1024 * 1024;
    // While it moves, a layer is drawn from its last copy scaled by at least
    // this much, or by at most its inverse; beyond, it is drawn anew.
    static constexpr double kMinLayerScale = 0.8;

private:
    struct Frame {
        QTransform rootToDevice;  // for masks, which are placed in the root's space
        QRect device;             // the painter's device rectangle
        QRectF visible;           // what clips leave visible of it, in device pixels
        bool clipped = false;     // by a scroll rectangle or a mask
        // By more than upright rectangles: a mask's outline, a turned scroll
        // rectangle, or a clip the painter came with.
        bool shaped = false;
        // By a clip that may leave pixels in part: all of those but a mask
        // that is one upright rectangle on whole pixels.
        bool partial = false;
    };
    void paintNode(QPainter& p, const DisplayObject& o, const QTransform& parentToDevice,
                   double parentAlpha, const Frame& f, bool layerRoot);
    // An opaque rectangle of one colour under a colour transform alone (a
    // tinted background, a list's end) on whole pixels: its layer would hold
    // the transformed colour over all of it and nothing around it, so that
    // colour is filled straight, no layer made, recoloured and read. False,
    // and nothing drawn, otherwise.
    bool fillRecoloured(QPainter& p, const DisplayObject& o, const QTransform& toDevice,
                        double alpha, const Frame& f);
    // `toDevice`: where it is drawn; `parentToDevice` as it is for its children.
    void paintLayer(QPainter& p, const DisplayObject& o, const QTransform& toDevice,
                    const QTransform& parentToDevice, double alpha, const Frame& f, bool moving);
    const NodeRecord* recordOf(const DisplayObject& o) const;
    // Whether painting `o` next may draw anything (false: it surely draws nothing).
    bool mayDraw(const DisplayObject& o, const Frame& f) const;
    // What of the stage's background is left unfilled is filled now, before
    // anything that blends over it is drawn.
    void fillBackdrop(QPainter& painter);

    const NodeRecords* _records;
    bool _cache;
    // Within a layer, records do not apply: the layer has its own device.
    int _layerDepth = 0;
    const DisplayObject* _layerRoot = nullptr;
    // A mask placed outside the layer being drawn was met.
    bool _foreignMask = false;
    // The area being painted while nothing but its background's colour is due there.
    std::optional<Backdrop> _backdrop;
    // Painting only the cover and what follows it: until the cover, only its
    // ancestors are walked (for their clips), nothing is drawn.
    const DisplayObject* _resumeAt = nullptr;
    std::vector<const DisplayObject*> _resumePath;
    // Painting only what lies before the cover: stopped once it is met.
    const DisplayObject* _stopAt = nullptr;
    bool _stopped = false;
    bool _drew = false;
};

}  // namespace platform
