#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// An RGBA8 picture, row 0 at the bottom (the engine's texture convention).
struct Image8 {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

// PNG encoding and image decoding (PNG, JPEG, ...) through stb.
class PngCodec {
public:
    static std::vector<std::uint8_t> Encode(const Image8& image);
    static std::optional<Image8> Decode(const std::vector<std::uint8_t>& bytes);
};

} // namespace engine
