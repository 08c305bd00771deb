/*
 * Gives the text a zero-size box at its object's world position.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/Transform.h"

namespace engine {

Bounds TextMesh::bounds() const { return Bounds(transform()->position(), Vector3(0.0f)); }

} // namespace engine
