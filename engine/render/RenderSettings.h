#pragma once

#include "engine/math/Color.h"

namespace engine {

// Scene-wide lighting: the ambient light every lit material receives.
class RenderSettings {
public:
    static Color ambientLight() { return ambient(); }
    static void SetAmbientLight(const Color& color) { ambient() = color; }

private:
    static Color& ambient() {
        static Color value{0.2f, 0.2f, 0.2f, 1.0f};
        return value;
    }
};

} // namespace engine
