#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Owns the mesh a mesh baker made for the object it sits on; the mesh goes with the object.
class BakedMesh : public Component {
public:
    BakedMesh() = default;
    BakedMesh(const BakedMesh& other) = default;

    std::shared_ptr<Mesh> mesh;
};

} // namespace engine
