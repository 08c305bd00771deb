/*
 * Takes transform snapshots at Awake and replays them in listed order at despawn, so moves and
 * reparenting during use do not carry over.
 */
#include "game/core/pool/PoolTransformRecorder.h"

namespace Game::Pool {

TransformRecord TransformRecord::Take(engine::Transform* transform) {
    TransformRecord record;
    record.target = transform;
    record.parent = transform->parent();
    record.siblingIndex = transform->GetSiblingIndex();
    record.localPosition = transform->localPosition();
    record.localEulerAngles = transform->localEulerAngles();
    record.localScale = transform->localScale();
    return record;
}

void TransformRecord::Restore() const {
    if (!target) return;
    // The parent must be back before the sibling index and local pose, which only have meaning
    // relative to it. Passing false skips preserving the world pose, as the local values are
    // overwritten below anyway.
    target->SetParent(parent.get(), false);
    target->SetSiblingIndex(siblingIndex);
    target->SetLocalPosition(localPosition);
    target->SetLocalEulerAngles(localEulerAngles);
    target->SetLocalScale(localScale);
}

void PoolTransformRecorder::Awake() {
    for (const auto& transform : recordTrans) {
        if (transform) records_.push_back(TransformRecord::Take(transform.get()));
    }
}

void PoolTransformRecorder::OnPoolDespawn() {
    for (const TransformRecord& record : records_) record.Restore();
}

} // namespace Game::Pool
