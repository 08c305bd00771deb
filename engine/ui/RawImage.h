#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A whole texture (or the uvRect part of it) stretched over the rect.
class RawImage : public Graphic {
public:
    Ref<Texture2D> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    // Rect size to the texture's pixel size times the uv rect's size.
    void SetNativeSize();
    Vector2 mainTextureSize() const override;
};

} // namespace engine::ui
