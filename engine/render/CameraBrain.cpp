/*
 * Each LateUpdate, has the live virtual camera refresh its pose before applying it to the Camera
 * on this object.
 */
#include "engine/render/CameraBrain.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

void CameraBrain::LateUpdate() {
    VirtualCamera* live = VirtualCamera::Live();
    auto* camera = gameObject()->GetComponent<Camera>();
    if (!live || !camera) return;
    live->UpdatePose();
    live->ApplyTo(*camera);
}

} // namespace engine
