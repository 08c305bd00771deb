/*
 * Trigger events keep buildBlock at the last fillable block entered and start or stop the whole
 * group's effect.
 */
#include "game/build/BlockDrag.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/build/BuildBlock.h"
#include "game/build/CubeGroup.h"

namespace Game {

namespace {

BuildBlock* BlockOf(engine::Collider* other) {
    if (!other || other->gameObject()->tag != "Block") return nullptr;
    return other->GetComponent<BuildBlock>();
}

} // namespace

void BlockDrag::OnTriggerEnter(engine::Collider* other) {
    BuildBlock* block = BlockOf(other);
    if (!block || block->isFilled || !block->isCanFilled) return;
    buildBlock = block;
    if (cubeGroup) cubeGroup->PlayAll("Play");
}

void BlockDrag::OnTriggerExit(engine::Collider* other) {
    BuildBlock* block = BlockOf(other);
    // When the cell enters block B before leaving A, B is already remembered, so the late exit
    // from A must not clear it.
    if (!block || block != buildBlock.get()) return;
    buildBlock = nullptr;
    if (cubeGroup) cubeGroup->PlayAll("Stop");
}

} // namespace Game
