/*
 * Runs a named repeating timer between enable and disable; z = 1 turns about 60 degrees a second.
 */
#include "game/core/effects/Rotator.h"

#include "engine/core/Transform.h"

void Rotator::OnEnable() {
    InvokeRepeating("Rotate", 0.0f, 0.0167f, [this] {
        transform()->SetLocalEulerAngles(transform()->localEulerAngles() + engine::Vector3(x, y, z));
    });
}

void Rotator::OnDisable() { CancelInvoke("Rotate"); }
