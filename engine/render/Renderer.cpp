/*
 * Keeps the registry of enabled renderers and gives each renderer its own material copies on
 * request.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/RenderRegistry.h"

namespace engine {

namespace {
RenderRegistry<Renderer>& Renderers() {
    static RenderRegistry<Renderer> renderers;
    return renderers;
}
} // namespace

void Renderer::OnEnable() { Renderers().Add(this); }
void Renderer::OnDisable() { Renderers().Remove(this); }
std::vector<Renderer*> Renderer::allRenderers() { return Renderers().Live(); }

Material* Renderer::sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front().get(); }

void Renderer::SetSharedMaterial(Material* material) {
    if (sharedMaterials.empty())
        sharedMaterials.emplace_back(material);
    else
        sharedMaterials.front() = material;
}

// Copies the first shared material unless this renderer already made it, so repeated calls return
// the same instance. Assigning another material makes the next call copy that one. The copies stay
// in instances_, so earlier ones live on. It returns null when there is no first material.
Material* Renderer::material() {
    Material* shared = sharedMaterial();
    if (!shared) return nullptr;
    const bool owned =
        std::any_of(instances_.begin(), instances_.end(),
                    [shared](const std::shared_ptr<Material>& instance) { return instance.get() == shared; });
    if (owned) return shared;
    auto instance = std::make_shared<Material>(*shared);
    instance->name = shared->name + " (Instance)";
    instances_.push_back(instance);
    SetSharedMaterial(instance.get());
    return instance.get();
}

} // namespace engine
