#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/BoxCollider.h"

namespace Game {

class BuildBlock;
class CubeGroup;

// One cell of a dragged cube group: remembers the fillable block it is over.
class BlockDrag : public engine::MonoBehaviour {
public:
    engine::Ref<engine::BoxCollider> box;
    engine::Ref<BuildBlock> buildBlock;
    engine::Ref<CubeGroup> cubeGroup;
    float height = 0.0f;

protected:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

} // namespace Game
