#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType {
    Directional,
    Point
};

// Shadows a directional light throws: none, one depth test per pixel, or a filtered soft edge.
enum class LightShadows {
    None,
    Hard,
    Soft
};

// A directional light shines along its transform's forward axis; a point light from its
// position, fading to nothing at `range`. Lit materials add every enabled light to the
// ambient light.
class Light : public Behaviour {
public:
    Light() = default;
    Light(const Light& other) = default;

    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    // The first enabled directional light with shadows throws them (QualitySettings can turn them
    // down); a shadow takes `shadowStrength` (0..1) of its light away.
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;

    // Enabled lights on active objects, in the order they were enabled.
    static std::vector<Light*> allLights();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
