#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"

#include <memory>

namespace Game {

// Picture helpers of the finished-model camera: cropping to the opaque pixels and scaling.
class AlphaPictureCropper {
public:
    // A new picture cut around the pixels with alpha above 0, at least minWidth x minHeight and
    // centred on them when they are smaller; with `limit` and maxHeight above 0, a picture far
    // taller than wide at maxHeight is narrowed. Pixels outside the source are transparent.
    static std::unique_ptr<engine::Texture2D> CropToOpaque(int minWidth, int minHeight,
                                                           const engine::Texture2D& picture, bool limit, int maxHeight);
    // A new width x height picture showing the whole of `picture`, point-sampled.
    static std::unique_ptr<engine::Texture2D> RenderScaled(const engine::Texture2D& picture, int width, int height);
};

} // namespace Game
