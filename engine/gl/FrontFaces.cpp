/*
 * Picks the front-face winding by the sign of a matrix determinant: scale (-1, 1, 1) gives -1 and
 * flips it, (-1, -1, 1) gives 1 and does not.
 */
#include "engine/gl/FrontFaces.h"

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace engine::gl {

bool FrontFaces::Mirrors(const Matrix4x4& model) { return glm::determinant(glm::mat3(model)) < 0.0f; }

void FrontFaces::Set(bool mirrored) { glFrontFace(mirrored ? GL_CCW : GL_CW); }

} // namespace engine::gl
