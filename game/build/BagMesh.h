#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

namespace Game {

// The drawn shape of a brick bag, in the build scene and on the home ground: a flat pouch gathered
// at a tied neck, built once and shared by every bag.
class BagMesh {
public:
    static constexpr const char* kMaterialPath = "Materials/BagMat";
    // The pouch's box, centred on the bag's origin; its collider has the same size.
    static constexpr float kWidth = 2.0f, kHeight = 2.6f, kDepth = 1.0f;

    // The shared pouch mesh.
    static engine::Mesh* Shared();
    // Gives an object without a renderer a child that draws the pouch; one that has one is left alone.
    static void AddTo(engine::GameObject& bag);
    static engine::Vector3 Size() { return {kWidth, kHeight, kDepth}; }
};

} // namespace Game
