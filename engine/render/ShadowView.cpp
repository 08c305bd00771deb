#include "engine/render/ShadowView.h"

#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

// The light's box is at least this wide, so that a few small casters do not shrink the soft
// filter's reach (a few map texels) to nothing.
constexpr float kMinimumSpan = 16.0f;

bool Casts(const Camera& camera, const MeshRenderer& renderer) {
    const Mesh* mesh = renderer.mesh();
    return renderer.shadowCastingMode == ShadowCastingMode::On && renderer.renderingLayerMask != 0 &&
           camera.Sees(renderer.gameObject()->layer) && mesh && mesh->vertexCount() > 0;
}

void AddOpaqueSubMeshes(MeshRenderer& renderer, std::vector<DrawItem>& casters) {
    const auto& materials = renderer.sharedMaterials;
    for (int subMesh = 0; subMesh < renderer.mesh()->subMeshCount(); ++subMesh) {
        Material* material =
            materials.empty() ? nullptr : materials[std::min(static_cast<size_t>(subMesh), materials.size() - 1)].get();
        const int queue = material ? material->renderQueue() : renderer.defaultRenderQueue();
        if (queue < RenderQueue::Transparent) casters.push_back({&renderer, material, subMesh, queue, 0.0f});
    }
}

} // namespace

const Light* ShadowView::ShadowLight() {
    if (QualitySettings::current().shadows == ShadowQuality::Disable) return nullptr;
    for (const Light* light : Light::allLights())
        if (light->type == LightType::Directional && light->shadows != LightShadows::None) return light;
    return nullptr;
}

ShadowView ShadowView::Of(const Camera& camera) {
    ShadowView view;
    const Light* light = ShadowLight();
    if (!light) return view;
    for (Renderer* renderer : Renderer::allRenderers())
        if (auto* mesh = dynamic_cast<MeshRenderer*>(renderer); mesh && Casts(camera, *mesh))
            AddOpaqueSubMeshes(*mesh, view.casters);
    if (view.casters.empty()) return view;
    view.light = light;
    view.soft = light->shadows == LightShadows::Soft && QualitySettings::current().shadows == ShadowQuality::All;
    view.Fit();
    return view;
}

// An orthographic box along the light around every caster's bounds, a little larger so that no
// edge texel is cut; receivers beyond its far side compare as lying at it.
void ShadowView::Fit() {
    const Vector3 along = light->transform()->forward();
    const Vector3 up = std::abs(along.y) > 0.99f ? Vector3(0.0f, 0.0f, 1.0f) : Vector3(0.0f, 1.0f, 0.0f);
    const Matrix4x4 lightView = glm::lookAt(Vector3(0.0f), along, up);
    Vector3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const DrawItem& caster : casters) {
        const Bounds bounds = caster.renderer->bounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
            const Vector3 point = Vector3(lightView * Vector4(bounds.center + bounds.extents * sign, 1.0f));
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    const float margin = 0.02f * std::max(high.x - low.x, high.y - low.y) + 0.05f;
    low -= Vector3(margin);
    high += Vector3(margin);
    for (int axis = 0; axis < 2; ++axis) {
        const float grow = std::max(0.0f, kMinimumSpan - (high[axis] - low[axis])) / 2.0f;
        low[axis] -= grow;
        high[axis] += grow;
    }
    // The light looks down its view's -z: the nearest caster has the highest z.
    viewProjection = glm::ortho(low.x, high.x, low.y, high.y, -high.z, -low.z) * lightView;
}

} // namespace engine
