#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine::ui {

// One vertex of a UI mesh in its graphic's local space, with the extra channels that mesh
// effects may fill for their shaders (uv1..uv3, normal and tangent reach the shader only
// when the canvas asks for them).
struct UIVertex {
    Vector3 position{0.0f};
    Vector3 normal{0.0f};
    Vector4 tangent{0.0f};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0{0.0f};
    Vector4 uv1{0.0f};
    Vector4 uv2{0.0f};
    Vector4 uv3{0.0f};
};

} // namespace engine::ui
