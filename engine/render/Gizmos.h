#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

namespace engine {

// Aids for whoever lays out a scene, drawn over the scene cameras' pictures while enabled (off by
// default, so the game shows none): wire frames submitted during a frame and dropped after it.
class Gizmos {
public:
    struct WireMesh {
        Ref<Mesh> mesh;
        Matrix4x4 matrix{1.0f};
        Color color;
    };

    static bool enabled();
    static void SetEnabled(bool on);
    // Queues the mesh's wire frame at that pose for this frame's picture (nothing while disabled).
    static void DrawWireMesh(Mesh* mesh, const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                             const Color& color);
    static const std::vector<WireMesh>& wireMeshes();
    // Drops what was queued; the render step calls it after each frame.
    static void Clear();
};

} // namespace engine
