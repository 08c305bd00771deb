#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/UIVertex.h"

namespace Game::UI {

// Outline and gradient shadow of a UI text (or any graphic) in one pass: every triangle
// grows by the outline width and carries its glyph's texture rectangle, the outline colour
// and width and the shadow offset in the extra vertex channels that the shared
// "Custom/UI-OutlineEx" material draws from. Sizes are authored for a 50-point font.
class OutlineEx : public engine::ui::BaseMeshEffect {
public:
    engine::Color OutlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float OutlineWidth = 1.0f;
    engine::Vector2 ShadowOffset{0.0f, -6.0f};
    float ShadowGradient = 1.0f;
    bool m_UseGraphicAlpha = true;

    // Rewrites the graphic's triangles (ProcessVertices).
    void ModifyMesh(engine::ui::VertexHelper& mesh) override;
    // Gives the graphic the shared outline material unless it has one of that shader.
    void SetupMaterial();

    struct Triangle {
        engine::Vector2 centre, triX, triY, uvX, uvY, uvMin, uvMax;
    };
    // Moves one vertex of `triangle` out by `width` (and its lower side by `shadow`), its
    // texture coordinate with it, and writes the shadow's texture offset and the glyph's
    // texture rectangle into its normal, uv1 and uv2.
    static void ExpandVertex(engine::ui::UIVertex& vertex, float width, engine::Vector2 shadow, float gradient,
                             const Triangle& triangle);
    // Undoes in advance the scale and rotation the canvas gives normals and tangents.
    void CompensateTransform(engine::ui::UIVertex& vertex) const;

    const engine::Vector3& relativeScale() const { return relativeScale_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AddCanvasChannels() const;
    void UpdateRelativeScale();
    void UpdateRelativeRotation();
    // What ExpandVertex works out of a triangle's edges, once per triangle.
    struct Axes {
        engine::Vector2 uvPerX, uvPerY, dirX, dirY;
        float sX, sY;
        static Axes Of(const Triangle& triangle);
    };
    static Triangle Measure(const engine::ui::UIVertex& p, const engine::ui::UIVertex& q,
                            const engine::ui::UIVertex& r);
    static void Expand(engine::ui::UIVertex& vertex, float width, engine::Vector2 shadow, float gradient,
                       const Triangle& triangle, const Axes& axes);

    engine::Vector3 lastScale_{1.0f};
    engine::Quaternion lastRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 relativeScale_{0.0f};
    engine::Vector3 undoScale_{1.0f};                         // 1 / |relative scale|, 1 where it is 0
    engine::Quaternion undoRotation_{1.0f, 0.0f, 0.0f, 0.0f}; // inverse of the relative rotation
    bool dirty_ = false;

    static inline std::vector<engine::ui::UIVertex> vertices_;
};

} // namespace Game::UI
