/*
 * On waking, hangs a copy of the block template under each mesh found below the object, inactive
 * ones included; without a template it does nothing.
 */
#include "game/build/CreateBlock.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"

namespace Game {

void CreateBlock::Awake() {
    if (!blockTemplate) return;
    // The list is complete before the first copy is attached, so the copies' own meshes are not
    // treated in turn.
    for (engine::MeshRenderer* renderer : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        engine::Transform* at = renderer->transform();
        engine::GameObject* copy = engine::Instantiate(blockTemplate->gameObject(), at->position(), at->rotation());
        copy->GetComponent<BuildBlock>()->blockID = blockID;
        copy->transform()->SetParent(at);
        copy->transform()->SetLocalRotation(engine::QuaternionUtil::identity());
        copy->name = blockTemplate->gameObject()->name;
        renderer->sharedMaterials.clear();
    }
}

} // namespace Game
