#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <string>

namespace engine {
class Material;
class Mesh;
} // namespace engine

namespace Game {

// Plain box looks for the code-built props of the side scenes: one shared cube mesh and one
// material per shader and colour, kept for the whole run.
class PropLook {
public:
    // A box mesh of `size` standing on its parent's origin, drawn with `material`.
    static engine::GameObject* Box(const std::string& name, engine::Transform* parent, const engine::Vector3& size,
                                   engine::Material* material);
    // The shared material of that shader and colour, made on first use.
    static engine::Material* Colour(const engine::Color& colour, const std::string& shader = "Standard");
};

} // namespace Game
