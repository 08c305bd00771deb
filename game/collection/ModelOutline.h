#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace Game {

enum class OutlineQuality {
    Fastest = 0,
    High = 1
};

// Highlight of a model not built yet: while `highlighted`, its mesh renderer draws as a pale
// see-through silhouette in `outlineColor` instead of its bricks' colours, which come back
// when the highlight goes off.
class ModelOutline : public engine::MonoBehaviour {
public:
    static constexpr float kSilhouetteAlpha = 0.35f;

    bool highlighted = false;
    float outlineWidth = 0.2f;
    OutlineQuality outlineQuality = OutlineQuality::High;
    bool combineMeshes = false;
    engine::Color outlineColor = engine::Color::white();
    bool outlineIndependent = false;

    // Puts the silhouette on the renderer (or takes it off) after a settings change.
    void Refresh();

protected:
    void Start() override { Refresh(); }
    void OnDestroy() override { Restore(); }

private:
    void Restore();

    std::unique_ptr<engine::Material> silhouette_;
    std::vector<engine::Ref<engine::Material>> original_;
};

} // namespace Game
