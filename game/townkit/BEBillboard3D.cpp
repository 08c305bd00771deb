/*
 * Aligns its object with the camera on each update, copying the camera's rotation or, with
 * UsePosition, facing directly away from its position.
 */
#include "game/townkit/BEBillboard3D.h"

#include "engine/core/Transform.h"

namespace BE {

void BEBillboard3D::Update() {
    if (!cam) return;
    const engine::Transform* camera = cam->transform();
    if (!UsePosition) {
        transform()->SetRotation(camera->rotation());
        return;
    }
    const engine::Vector3 away = transform()->position() - camera->position();
    transform()->LookAt(transform()->position() + away);
}

} // namespace BE
