#pragma once

#include "platform/display/Sprite.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace platform {

// A sprite with a timeline of numbered frames (from 1), frame labels, keyframed
// properties of its named children, actions that the drawn symbol gives its
// frames (stop, play, go to a frame or label, dispatch an event) and scripts
// that code adds. While playing it advances one frame per frame tick and loops
// from its last frame to the first; a stopped clip takes no frame ticks.
//
// Entering a frame: "frameLeft" for the old one, the children take their
// keyframed values, "frameEntered" for the new one, then the frame's actions
// and its script run. A goto from an action or script ends the rest of the
// frame's actions. Going to the frame the clip stands on enters nothing.
class MovieClip : public Sprite {
public:
    static inline const QString FRAME_ENTERED = QStringLiteral("frameEntered");
    static inline const QString FRAME_LEFT = QStringLiteral("frameLeft");

    struct Label {
        QString name;
        int frame;
    };
    struct Action {
        enum class Kind { Stop, Play, GotoAndPlay, GotoAndStop, Dispatch };
        Kind kind = Kind::Stop;
        QString target;  // a label, or a frame number written out, for the gotos
        QString eventType;
        bool bubbles = false;
    };
    enum class KeyEase { Linear, In, Out, InOut };  // quadratic
    // Values of one child at one frame. With `tween`, the frames up to the child's
    // next keyframe run between the two (visible switches at the next keyframe).
    struct Keyframe {
        int frame = 1;
        std::map<QString, double>
            values;  // x, y, rotation, alpha, scaleX, scaleY, width, height, visible
        bool tween = false;
        KeyEase ease = KeyEase::Linear;
    };

    MovieClip();
    ~MovieClip() override;
    QString typeName() const override { return QStringLiteral("MovieClip"); }

    int currentFrame() const { return _current; }
    int totalFrames() const { return _total; }
    // The label of the current frame or of the nearest labelled frame before it.
    QString currentLabel() const;
    // The label of the current frame only.
    QString currentFrameLabel() const;
    const std::vector<Label>& currentLabels() const { return _labels; }
    bool isPlaying() const { return _playing; }

    void play();
    void stop();
    void gotoAndPlay(int frame);
    void gotoAndPlay(const QString& labelOrFrame);
    void gotoAndStop(int frame);
    void gotoAndStop(const QString& labelOrFrame);
    void nextFrame();
    void prevFrame();
    // The frame a label names, or 0.
    int frameOfLabel(const QString& label) const;

    // One script per frame; another call for that frame replaces it (null removes).
    void addFrameScript(int frame, std::function<void()> script);
    // The same, tied to an owner's scope: the script does nothing once the scope has gone.
    void addFrameScript(Scope& scope, int frame, std::function<void()> script) {
        if (script) script = scope.guard(std::move(script));
        addFrameScript(frame, std::move(script));
    }

    // --- the timeline, as the symbol library builds it ---
    void setTotalFrames(int n);
    void addLabel(const QString& name, int frame);
    void addAction(int frame, Action action);
    void addKeyframe(const QString& childName, Keyframe keyframe);
    // Shows frame 1 and runs its actions (a clip whose first frame stops stays there).
    void start();

protected:
    void frameTick() override;
    void describe(QJsonObject& out) const override;

private:
    int resolve(const QString& labelOrFrame) const;
    void moveTo(int frame);
    void enter(int frame);
    void applyKeyframes();
    void updateDriven();

    int _current = 1;
    int _total = 1;
    bool _playing = true;
    std::uint64_t _moves = 0;  // counts frame changes, to notice a goto from an action
    std::vector<Label> _labels;
    std::map<int, std::vector<Action>> _actions;
    std::map<int, std::function<void()>> _scripts;
    struct ChildTrack {
        std::vector<Keyframe> keys;  // by frame
        std::map<QString, double> base;
        bool baseTaken = false;
    };
    static double valueOf(const DisplayObject& o, const QString& name);
    std::map<QString, ChildTrack> _keyframes;
};

}  // namespace platform
