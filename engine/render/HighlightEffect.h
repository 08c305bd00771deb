#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

enum class HighlightQuality {
    Fastest,
    High
};

// Outlines the mesh renderer on its object while `highlighted`: a ring of `outlineColor` around the
// mesh's silhouette, `outlineWidth` hundredths of the target height thick (or pixels, with
// `widthInPixels`), drawn over the scene by
// every camera that sees the object's layer (the mesh itself shows only if the renderer is drawn).
class HighlightEffect : public Behaviour {
public:
    HighlightEffect() = default;
    HighlightEffect(const HighlightEffect& other) = default;

    bool highlighted = false;
    float outlineWidth = 0.2f;
    // When set, `outlineWidth` is in pixels of the target, whatever its size and the mesh's distance.
    bool widthInPixels = false;
    HighlightQuality outlineQuality = HighlightQuality::High;
    bool combineMeshes = false;
    Color outlineColor = Color::white();
    // When set, one ring goes around the silhouette of every enabled mesh renderer on the object
    // and below it, taken together.
    bool outlineChildren = false;
    // When set, the ring shows through whatever lies in front of the outlined meshes.
    bool alwaysOnTop = false;

    // Enabled, highlighted effects on active objects, in enable order.
    static std::vector<HighlightEffect*> allHighlighted();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
