/*
 * Feeds pointer events to Input and runs a frame through step_ after each, so the scene reacts
 * before the next one. Presses and wheel turns first ask the probe whether the target is on top.
 * pressed_ and position_ carry the pointer between calls: a press must come before DragTo and
 * Release, and a second press or a wheel turn is refused until the release.
 */
#include "engine/testing/PlayThrough.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectGeometry.h"

namespace engine::testing {

PlayThrough::PlayThrough(ScreenProbe& probe, Step step, Report report)
    : probe_(probe), step_(std::move(step)), report_(std::move(report)) {}

// Returns false so that callers can report and fail in one statement; an empty report_ is allowed.
bool PlayThrough::Fail(const std::string& reason) const {
    if (report_) report_(reason);
    return false;
}

// The state is updated before the frame runs, so code called from step_ sees the pointer as down.
void PlayThrough::Down(const Vector2& point) {
    Input::PointerDown(-1, point);
    pressed_ = true;
    position_ = point;
    step_();
}

bool PlayThrough::Tap(const GameObject& element) { return Press(element) && Release(); }

bool PlayThrough::Press(const GameObject& element) {
    if (pressed_) return Fail("pressing " + ScreenProbe::PathOf(&element) + " while the pointer is down");
    const std::optional<Vector2> point = probe_.FindPointerTarget(element);
    if (!point) {
        // The centre is asked for only when the transform is a rect, which the cast to
        // RectTransform below relies on.
        const bool shown = element.activeInHierarchy() && element.transform()->isRect();
        const std::string there =
            shown ? "at its centre " + ScreenProbe::Describe(probe_.At(ui::RectGeometry::ScreenCenter(
                                           *static_cast<const RectTransform*>(element.transform()))))
                  : "it is not an active UI element";
        return Fail("the pointer hits " + ScreenProbe::PathOf(&element) + " nowhere; " + there);
    }
    Down(*point);
    return true;
}

bool PlayThrough::PressDrawn(const ScreenProbe::Match& match, const std::string& what) {
    const std::optional<Vector2> point = FindDrawn(match, what);
    // FindDrawn has already reported a missing point, so nothing more is reported here.
    return point && PressDrawnAt(*point, match, what);
}

bool PlayThrough::PressDrawnAt(const Vector2& point, const ScreenProbe::Match& match, const std::string& what) {
    if (pressed_) return Fail("pressing " + what + " while the pointer is down");
    if (!OnTop(point, match, what)) return false;
    Down(point);
    return true;
}

bool PlayThrough::WheelAt(const Vector2& point, float notches, const ScreenProbe::Match& match,
                          const std::string& what) {
    if (pressed_) return Fail("turning the wheel over " + what + " while the pointer is down");
    if (!OnTop(point, match, what)) return false;
    Input::PointerMove(-1, point);
    Input::MouseWheel(notches);
    position_ = point;
    step_();
    return true;
}

bool PlayThrough::OnTop(const Vector2& point, const ScreenProbe::Match& match, const std::string& what) {
    const ProbeSample sample = probe_.At(point);
    if (!sample.drawn || !match(*sample.drawn) || sample.overUI)
        return Fail(what + " is not on top there: " + ScreenProbe::Describe(sample));
    return true;
}

std::optional<Vector2> PlayThrough::FindDrawn(const ScreenProbe::Match& match, const std::string& what) {
    std::optional<Vector2> point = probe_.FindDrawn(match);
    if (!point) Fail(what + " is drawn on top nowhere on screen; drawn:\n" + probe_.DrawnSummary());
    return point;
}

bool PlayThrough::DragTo(const Vector2& to, int frames) {
    if (!pressed_) return Fail("dragging with no pointer down");
    const Vector2 from = position_;
    for (int frame = 1; frame <= frames; ++frame) {
        // Each position is computed from the start, so rounding does not build up: from x 0 to 100
        // in 4 frames gives 25, 50, 75, 100. With `frames` at 0 the pointer stays put and the call
        // still succeeds.
        position_ = from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames));
        Input::PointerMove(-1, position_);
        step_();
    }
    return true;
}

bool PlayThrough::Release() {
    if (!pressed_) return Fail("releasing with no pointer down");
    Input::PointerUp(-1, position_);
    pressed_ = false;
    step_();
    return true;
}

} // namespace engine::testing
