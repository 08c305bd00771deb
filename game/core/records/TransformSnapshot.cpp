/*
 * Copies a transform's local values and writes them back; they are local, so the resulting world
 * pose depends on the parent at the time of ApplyTo.
 */
#include "game/core/records/TransformSnapshot.h"

#include "engine/core/Transform.h"

namespace Game {

TransformSnapshot TransformSnapshot::Capture(const engine::Transform& transform) {
    return {transform.localPosition(), transform.localRotation(), transform.localScale()};
}

void TransformSnapshot::ApplyTo(engine::Transform& transform) const {
    transform.SetLocalPosition(localPosition);
    transform.SetLocalRotation(localRotation);
    transform.SetLocalScale(localScale);
}

} // namespace Game
