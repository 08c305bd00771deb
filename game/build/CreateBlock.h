#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/build/BuildBlock.h"

namespace Game {

// Turns every mesh below it into a fillable block: a copy of blockTemplate with its id placed
// on the mesh, whose own materials are emptied.
class CreateBlock : public engine::MonoBehaviour {
public:
    int blockID = 0;
    engine::Ref<BuildBlock> blockTemplate;

protected:
    void Awake() override;
};

} // namespace Game
