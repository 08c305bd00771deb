#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

enum class ShadowCastingMode {
    Off,
    On
};

// Something drawn by cameras whose culling mask holds its object's layer, with one
// material per sub-mesh. `material()` makes the first material this renderer's own copy
// (an instance) on first use; the shared material is left unchanged.
class Renderer : public Behaviour {
public:
    Renderer() = default;
    Renderer(const Renderer& other) = default;

    std::vector<Ref<Material>> sharedMaterials;
    int sortingOrder = 0;
    // Render-pipeline layers it belongs to; 0 leaves it out of every camera's pass (effects still see it).
    std::uint32_t renderingLayerMask = 1;
    // Whether its opaque sub-meshes block a shadow-casting light.
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    // Whether the shadows of a shadow-casting light darken it.
    bool receiveShadows = true;

    Material* sharedMaterial() const;
    void SetSharedMaterial(Material* material);
    Material* material();
    void SetMaterial(Material* material) { SetSharedMaterial(material); }
    // World-space bounds of what it draws.
    virtual Bounds bounds() const = 0;
    // The render queue of what it draws without a material.
    virtual int defaultRenderQueue() const { return RenderQueue::Geometry; }

    // Enabled renderers on active objects, in enable order.
    static std::vector<Renderer*> allRenderers();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<Material>> instances_;
};

} // namespace engine
