#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "game/build/BrickKind.h"

#include <memory>
#include <string>

namespace Game {

// One brick of a build step: the template brick it came from, its ids and its pose in the step.
struct StageBrickInfo {
    engine::Ref<engine::GameObject> brickObject;
    std::string designID;
    int matID = 0;
    engine::Vector3 localEuler{0.0f};
    engine::Vector3 localPos{0.0f};
    std::shared_ptr<engine::Material> stickerMat; // private copy, or none
    int stepId = 0;

    // Its design id and material id as one value.
    BrickKind Kind() const { return {designID, matID}; }
};

} // namespace Game
