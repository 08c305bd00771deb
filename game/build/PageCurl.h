#pragma once

#include "engine/math/Color.h"
#include "engine/ui/BaseMeshEffect.h"

namespace Game {

// Curls the page image it stands beside: at `progress` 0 the page lies flat as drawn; as it grows
// a fold line sweeps from the right edge to the spine on the left, the page beyond it rolls over a
// cylinder, shaded, and lies on itself back up, until at 1 it has turned past the spine.
class PageCurl : public engine::ui::BaseMeshEffect {
public:
    PageCurl() = default;
    PageCurl(const PageCurl& other) = default;

    float progress = 0.0f;
    int columns = 24;
    float radius = 0.12f; // of the page width
    engine::Color paperColor{0.98f, 0.96f, 0.9f, 1.0f};
    engine::Color backColor{0.9f, 0.88f, 0.82f, 1.0f};

    // Sets the progress and rebuilds the page's mesh.
    void SetProgress(float value);
    void ModifyMesh(engine::ui::VertexHelper& mesh) override;

private:
    struct Edge {
        float x;
        engine::Color32 color;
    };
    Edge Curl(float x, float fold, float r, float spine) const;
};

} // namespace Game
