#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"

#include <vector>

namespace engine {

// Packs textures into one atlas: rows left to right, `padding` pixels between textures,
// the atlas no larger than `maxSize` on a side (textures are halved until they fit). The
// atlas takes the smallest power-of-two size that holds them.
class TexturePacker {
public:
    // One rectangle per texture, in fractions of the atlas (uv space), in input order.
    static std::vector<Rect> Pack(Texture2D& atlas, const std::vector<const Texture2D*>& textures, int padding,
                                  int maxSize);
};

} // namespace engine
