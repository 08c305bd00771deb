#pragma once

#include "engine/math/Vector.h"
#include "engine/testing/ScreenProbe.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

namespace engine::testing {

// Pointer gestures (the mouse's primary button) that press only where the screen probe shows
// their target on top. A step whose target is not shown there feeds no input: it hands the reason,
// naming what the probe shows instead, to the report (a test's failure) and returns false.
class PlayThrough {
public:
    using Step = std::function<void()>; // runs one frame
    using Report = std::function<void(const std::string&)>;

    PlayThrough(ScreenProbe& probe, Step step, Report report);

    ScreenProbe& probe() { return probe_; }

    // Presses and releases the UI element where the pointer hits it or a child, a frame after each.
    bool Tap(const GameObject& element);
    // Presses where the pointer hits the UI element or a child, and runs a frame.
    bool Press(const GameObject& element);
    // Presses at a point where an object `match` accepts is drawn on top (see
    // ScreenProbe::FindDrawn), and runs a frame; `what` names the target in the report.
    bool PressDrawn(const ScreenProbe::Match& match, const std::string& what);
    // Presses at `point` when the probe shows there an object `match` accepts, drawn with no UI
    // graphic over it, and runs a frame.
    bool PressDrawnAt(const Vector2& point, const ScreenProbe::Match& match, const std::string& what);
    // Where an object `match` accepts is drawn on top, or none after reporting it (with what is drawn).
    std::optional<Vector2> FindDrawn(const ScreenProbe::Match& match, const std::string& what);
    // Moves the pressed pointer in a straight line to `to`, one move a frame over `frames` frames.
    bool DragTo(const Vector2& to, int frames = 20);
    // Releases the pressed pointer where it is and runs a frame.
    bool Release();
    // Moves the pointer, no button held, to `point` when the probe shows there an object `match`
    // accepts with no UI graphic over it, turns the wheel by `notches` and runs a frame.
    bool WheelAt(const Vector2& point, float notches, const ScreenProbe::Match& match, const std::string& what);

    bool pressed() const { return pressed_; }
    Vector2 position() const { return position_; }
    // Hands a step's failure to the report; false.
    bool Fail(const std::string& reason) const;

private:
    void Down(const Vector2& point);
    // Whether an object `match` accepts is drawn at `point` with no UI graphic over it; else reports it.
    bool OnTop(const Vector2& point, const ScreenProbe::Match& match, const std::string& what);

    ScreenProbe& probe_;
    Step step_;
    Report report_;
    bool pressed_ = false;
    Vector2 position_{0.0f};
};

} // namespace engine::testing
