/*
 * Aims the object at a point beyond it, so its forward axis points away from the camera.
 */
#include "game/core/effects/Billboard.h"

#include "engine/core/Transform.h"

void Billboard::LateUpdate() {
    engine::Camera* camera = OverrideTargetCamera ? OverrideTargetCamera.get() : engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 position = transform()->position();
    engine::Transform* view = camera->transform();
    if (LockYAxis) {
        engine::Vector3 away = position - view->position();
        away.y = 0.0f;
        transform()->LookAt(position + away);
    } else {
        // Uses the camera's direction, not its position, so all such objects stand parallel to the
        // view.
        transform()->LookAt(position + view->forward(), view->up());
    }
}
