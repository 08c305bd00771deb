#pragma once

#include <array>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class Material;
class RectTransform;
} // namespace engine

namespace Game {

// Clips the particle renderers under it to a rect: their materials get the
// "Custom/MaskAdditive" shader and the rect's world corners as "_MinX", "_MinY", "_MaxX",
// "_MaxY", again each frame while updating.
class MaskParticle : public engine::MonoBehaviour {
public:
    engine::Ref<engine::RectTransform> maskRectTr;

    // Stores the rect and feeds it to the materials.
    void SetMaskRectTr(engine::RectTransform* rect);
    // Turns the per-frame feed on or off.
    void SetMaskUpdate(bool update) { update_ = update; }
    const std::vector<engine::Ref<engine::Material>>& materials() const { return materials_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void CollectMaterials();
    bool ReadCorners();
    void Feed(engine::Material& material) const;

    bool update_ = true;
    std::array<engine::Vector3, 4> corners_{};
    std::vector<engine::Ref<engine::Material>> materials_;
};

} // namespace Game
