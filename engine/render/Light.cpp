/*
 * Keeps a shared registry of lights, filled and emptied by the enable and disable callbacks, for
 * allLights to read.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderRegistry.h"

namespace engine {

namespace {
RenderRegistry<Light>& Lights() {
    static RenderRegistry<Light> lights;
    return lights;
}
} // namespace

void Light::OnEnable() { Lights().Add(this); }
void Light::OnDisable() { Lights().Remove(this); }
std::vector<Light*> Light::allLights() { return Lights().Live(); }

} // namespace engine
