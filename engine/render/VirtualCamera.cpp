/*
 * Registers virtual cameras while they are enabled, picks the one with the highest priority and
 * copies its pose and field of view to a real camera.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

namespace {
RenderRegistry<VirtualCamera>& VirtualCameras() {
    static RenderRegistry<VirtualCamera> cameras;
    return cameras;
}
} // namespace

void VirtualCamera::OnEnable() { VirtualCameras().Add(this); }
void VirtualCamera::OnDisable() { VirtualCameras().Remove(this); }

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* live = nullptr;
    // On equal priority the later one in registry order wins.
    for (VirtualCamera* candidate : VirtualCameras().Live())
        if (!live || candidate->priority >= live->priority) live = candidate;
    return live;
}

void VirtualCamera::UpdatePose() {
    // Moves before turning, because the direction to the lookAt target depends on the new
    // position.
    if (follow) transform()->SetPosition(follow->position() + followOffset);
    if (lookAt) transform()->LookAt(lookAt->position());
}

void VirtualCamera::ApplyTo(Camera& camera) const {
    camera.transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
    camera.fieldOfView = fieldOfView;
}

} // namespace engine
