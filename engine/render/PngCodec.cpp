/*
 * Converts between bottom-up RGBA8 images and encoded picture bytes with stb, reversing the row
 * order in both directions. Bad input gives an empty vector from Encode and no value from Decode.
 */
#include "engine/render/PngCodec.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>

namespace engine {

namespace {

constexpr int kChannels = 4;

// Receives encoded bytes from stb, with the output vector passed as context. It appends, so the
// result holds however many pieces the data comes in.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

} // namespace

std::vector<std::uint8_t> PngCodec::Encode(const Image8& image) {
    std::vector<std::uint8_t> out;
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
        return out;
    // PNG rows run top to bottom: start at the last row and step backwards.
    const int stride = image.width * kChannels;
    // For a 2 by 3 image the stride is 8 and this points at byte 16; the negative stride then
    // reads rows at 16, 8 and 0. The cast relies on Color32 being four packed bytes.
    const auto* last = reinterpret_cast<const std::uint8_t*>(image.pixels.data()) +
                       static_cast<size_t>(stride) * static_cast<size_t>(image.height - 1);
    stbi_write_png_to_func(&AppendBytes, &out, image.width, image.height, kChannels, last, -stride);
    return out;
}

std::optional<Image8> PngCodec::Decode(const std::vector<std::uint8_t>& bytes) {
    // stb takes the length as an int, so larger buffers are refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    stbi_uc* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, kChannels);
    if (!data) return std::nullopt;
    Image8 image{width, height, std::vector<Color32>(static_cast<size_t>(width) * static_cast<size_t>(height))};
    const size_t stride = static_cast<size_t>(width) * kChannels;
    auto* target = reinterpret_cast<std::uint8_t*>(image.pixels.data());
    for (int row = 0; row < height; ++row)
        std::memcpy(target + stride * static_cast<size_t>(height - 1 - row), data + stride * static_cast<size_t>(row),
                    stride);
    // stb owns this buffer's allocation, so it is released once the rows are copied.
    stbi_image_free(data);
    return image;
}

} // namespace engine
