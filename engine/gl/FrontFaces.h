#pragma once

#include "engine/math/Vector.h"

namespace engine::gl {

// Which winding the drawn triangles' front faces have: the engine's clockwise, or the reverse for a
// model matrix that mirrors an odd number of axes.
class FrontFaces {
public:
    // Whether the matrix turns its triangles' winding round (a negative determinant).
    static bool Mirrors(const Matrix4x4& model);
    // Sets the GL front-face winding for triangles drawn mirrored or not.
    static void Set(bool mirrored);
};

} // namespace engine::gl
