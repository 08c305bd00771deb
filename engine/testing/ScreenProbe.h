#pragma once

#include "engine/core/Ref.h"
#include "engine/gl/GlObjectIdPass.h"
#include "engine/math/Vector.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

namespace engine::testing {

// What the screen shows at one point of the running scene.
struct ProbeSample {
    Vector2 point{0.0f};
    // What a pointer event there would hit: a UI graphic's object (overUI) or a pointer raycaster's target.
    Ref<GameObject> pointerTarget;
    bool overUI = false;
    // The object whose renderer is drawn at that pixel by the scene's cameras, or none.
    Ref<GameObject> drawn;
};

// Tells, for screen points (pixels, lower-left origin) of the running scene, what the event
// system would hit there (its own hit test: sorting orders, blocking, canvas groups, masks) and
// which object is drawn at that pixel (an object-id picture through the frame's cameras, culling
// masks, viewports and depth, drawn off-screen and redrawn once frames have run). Finds where an
// object or UI element is visible and on top, and names what it sees for failure messages.
class ScreenProbe {
public:
    using Match = std::function<bool(const GameObject&)>;

    // A probe on the shared off-screen EGL context; none (reason in `error`) without an EGL device.
    static std::unique_ptr<ScreenProbe> Create(std::string* error = nullptr);
    explicit ScreenProbe(std::unique_ptr<gl::GlObjectIdPass> pass);

    ProbeSample At(const Vector2& point);
    // Draws the object-id picture again at the next question (after a change within a frame).
    void Invalidate() { pictureFrame_ = -1; }

    // A point where the pointer would hit `element` or one of its children, nearest the element's
    // centre; none when it takes the pointer nowhere on its rect.
    std::optional<Vector2> FindPointerTarget(const GameObject& element);
    // A point where an object `match` accepts is drawn with the same object drawn `margin` pixels
    // around it and no UI graphic takes the pointer, nearest the middle of where it is drawn.
    std::optional<Vector2> FindDrawn(const Match& match, int margin = 3);
    // The same for `target` or one of its children.
    std::optional<Vector2> FindDrawn(const GameObject& target, int margin = 3);

    // The pixels at which `target` or one of its children is drawn.
    long DrawnPixels(const GameObject& target);

    // Whether `object` is `ancestor` or below it.
    static bool IsWithin(const GameObject* object, const GameObject& ancestor);
    // "Root/Parent/Name", or "nothing".
    static std::string PathOf(const GameObject* object);
    // "pointer hits UI Canvas/Window/Button, drawn: Stage/Desk at (120, 340)".
    static std::string Describe(const ProbeSample& sample);
    // The objects drawn anywhere on screen, by the pixels they cover (most first), one a line.
    std::string DrawnSummary(std::size_t most = 12);

private:
    const gl::ObjectIdPicture& Picture();

    std::unique_ptr<gl::GlObjectIdPass> pass_;
    gl::ObjectIdPicture picture_;
    int pictureFrame_ = -1;
    Vector2Int pictureSize_{0};
};

} // namespace engine::testing
