/*
 * Gathers wire frames in one shared state until Clear empties it, ignoring what is submitted while
 * disabled.
 */
#include "engine/render/Gizmos.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"

namespace engine {

namespace {

struct GizmoState {
    bool enabled = false;
    std::vector<Gizmos::WireMesh> wires;
};

GizmoState& State() {
    static GizmoState state;
    // Registers the reset hook once, on first use; a reset brings back the defaults, so drawing is
    // off and the queue empty.
    static const bool hooked = (Engine::AddResetHook([] { State() = GizmoState(); }), true);
    (void)hooked;
    return state;
}

} // namespace

bool Gizmos::enabled() { return State().enabled; }
void Gizmos::SetEnabled(bool on) { State().enabled = on; }

void Gizmos::DrawWireMesh(Mesh* mesh, const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                          const Color& color) {
    if (!State().enabled || !mesh) return;
    // Applied right to left: scale, then rotation, then translation, so the position is not
    // scaled.
    const Matrix4x4 matrix =
        glm::translate(Matrix4x4(1.0f), position) * glm::mat4_cast(rotation) * glm::scale(Matrix4x4(1.0f), scale);
    State().wires.push_back({mesh, matrix, color});
}

const std::vector<Gizmos::WireMesh>& Gizmos::wireMeshes() { return State().wires; }

void Gizmos::Clear() { State().wires.clear(); }

} // namespace engine
