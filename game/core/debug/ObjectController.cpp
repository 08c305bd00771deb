/*
 * Turns the object by the horizontal mouse movement between frames while the button is held,
 * logging each step.
 */
#include "game/core/debug/ObjectController.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Input.h"

namespace Game {

namespace {

constexpr int kSecondaryButton = 1;

engine::Vector3 MousePosition() {
    const engine::Vector2 position = engine::Input::mousePosition();
    return {position.x, position.y, 0.0f};
}

std::string Text(const engine::Vector3& v) { return engine::Format("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z); }

} // namespace

void ObjectController::Update() {
    if (engine::Input::GetMouseButtonDown(kSecondaryButton)) {
        // Without this reset, a new drag would begin with a jump from where the last one ended.
        lastMousePosition = MousePosition();
        engine::Debug::Log("GetMouseButtonDown " + Text(lastMousePosition));
    }
    if (!engine::Input::GetMouseButton(kSecondaryButton)) return;
    currentMousePosition = MousePosition();
    engine::Debug::Log("GetMouseButton " + Text(currentMousePosition));
    // At speed 0.5, moving 10 pixels to the right gives a yaw of -5 degrees.
    const float yaw = -rotationSpeed * (currentMousePosition.x - lastMousePosition.x);
    engine::Debug::Log("rotationY " + engine::Format("{0}", yaw));
    transform()->Rotate({0.0f, yaw, 0.0f});
    // Makes the next frame measure only its own movement.
    lastMousePosition = currentMousePosition;
}

} // namespace Game
