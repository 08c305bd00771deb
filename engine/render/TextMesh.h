#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine::ui {
class Font;
}

namespace engine {

enum class TextMeshAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class TextMeshAlignment {
    Left,
    Center,
    Right
};

// Text drawn in the object's xy plane: glyphs of `fontSize` pixels scaled by
// `characterSize` / 10 world units per pixel, placed by the anchor. It blends over the
// scene and shows from both sides.
class TextMesh : public Renderer {
public:
    TextMesh() = default;
    TextMesh(const TextMesh& other) = default;

    std::string text;
    std::shared_ptr<ui::Font> font; // the shipped default when none
    int fontSize = 13;
    float characterSize = 1.0f;
    float lineSpacing = 1.0f;
    TextMeshAnchor anchor = TextMeshAnchor::UpperLeft;
    TextMeshAlignment alignment = TextMeshAlignment::Left;
    Color color = Color::white();
    bool richText = true;

    // Its position: the text's extent needs the font, which the backend reads.
    Bounds bounds() const override;
    int defaultRenderQueue() const override { return RenderQueue::Transparent; }
};

} // namespace engine
