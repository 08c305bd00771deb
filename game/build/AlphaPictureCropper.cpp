/*
 * Cuts a picture to its visible content and scales pictures by point sampling. CropToOpaque finds
 * the content's bounds, turns each axis into a start and a length, may adjust the width for very
 * tall content, and then copies pixel by pixel. The resulting window may reach past the source, so
 * the copy checks each coordinate. Both public methods leave the source unchanged and return a new
 * texture that the caller owns.
 */
#include "game/build/AlphaPictureCropper.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <optional>

namespace Game {

namespace {

// Inclusive pixel positions: a single visible pixel gives min equal to max, so max - min is one
// less than the number of pixels covered.
struct Bounds {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// Column by column from x 0, each column upwards; none when every pixel is transparent.
std::optional<Bounds> OpaqueBounds(const engine::Texture2D& picture) {
    std::optional<Bounds> bounds;
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            // Only alpha 0 is skipped; a pixel with alpha 1 already widens the bounds.
            if (picture.GetPixel32(x, y).a == 0) continue;
            if (!bounds) {
                bounds = Bounds{x, x, y, y};
                continue;
            }
            bounds->minX = std::min(bounds->minX, x);
            bounds->maxX = std::max(bounds->maxX, x);
            bounds->minY = std::min(bounds->minY, y);
            bounds->maxY = std::max(bounds->maxY, y);
        }
    }
    return bounds;
}

// The start and length of a window along one axis: the content plus a pixel either side, or the
// minimum centred on the content.
std::pair<int, int> Window(int min, int extent, int minimum) {
    if (extent >= minimum) return {min, extent + 2};
    // Content from 10 to 30 has extent 20; with a minimum of 30 the window starts at 10 + 10 - 15
    // = 5 and covers 5 to 34. Near the source's edge the start can be negative.
    return {min + extent / 2 - minimum / 2, minimum};
}

} // namespace

std::unique_ptr<engine::Texture2D> AlphaPictureCropper::CropToOpaque(int minWidth, int minHeight,
                                                                     const engine::Texture2D& picture, bool limit,
                                                                     int maxHeight) {
    // A fully transparent picture falls back to pixel (0, 0), so positive minimums give a window
    // of the minimum size around that corner.
    const Bounds bounds = OpaqueBounds(picture).value_or(Bounds{});
    engine::Debug::Log(engine::Format("tempUp = {0} ; tempLeft = {1} ; tempRight = {2} ; tempDown = {3}", bounds.maxY,
                                      bounds.minX, bounds.maxX, bounds.minY));
    auto [left, width] = Window(bounds.minX, bounds.maxX - bounds.minX, minWidth);
    const auto [bottom, height] = Window(bounds.minY, bounds.maxY - bounds.minY, minHeight);
    if (limit && maxHeight > 0) {
        // The width the cut would have if scaled to maxHeight. With minWidth 100, width 100,
        // height 1000 and maxHeight 400 it is 100 / 2.5 = 40, which is under the threshold of 51.
        const float widthAtMax = static_cast<float>(width) / (static_cast<float>(height) / maxHeight);
        if (widthAtMax < static_cast<float>(minWidth / 2 + 1)) {
            engine::Debug::Log(engine::Format(
                "[GetPictuerFromAlpha] tempWidth = {0} ; cuttingHeight = {1} ; heightMax = {2} ; cuttingWidth = {3}",
                widthAtMax, height, maxHeight, width));
            // Sets the width that comes to about half of minWidth at maxHeight. In the same
            // example 2.5 * 50 = 125, so left moves back by (125 - 100 + 2) / 2 = 13 and the width
            // becomes 127. Moving left by half the change keeps the content centred.
            const int narrowed = static_cast<int>(static_cast<float>(height) / maxHeight * (minWidth / 2));
            left -= (narrowed - width + 2) / 2;
            width = narrowed + 2;
        }
    }
    auto result = std::make_unique<engine::Texture2D>(width, height);
    result->wrapMode = engine::TextureWrapMode::Clamp;
    result->filterMode = engine::FilterMode::Point;
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    engine::Color32 last{0, 0, 0, 0};
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            const int x = left + i, y = bottom + j;
            engine::Color32& pixel = pixels[static_cast<std::size_t>(j) * static_cast<std::size_t>(width) + i];
            if (x >= 0 && y >= 0 && x < picture.width() && y < picture.height()) {
                last = picture.GetPixel32(x, y);
                pixel = last;
            } else {
                // A pixel outside the source takes the colour of the last source pixel read, with
                // alpha 0. The value carries over from row to row, and until the first read it is
                // transparent black.
                pixel = {last.r, last.g, last.b, 0};
            }
        }
    }
    result->SetPixels32(pixels);
    result->Apply();
    // The logged right and top edges are exclusive, one past the last copied column and row.
    engine::Debug::Log(engine::Format("tempUpLeft = ({0}, {1}) ; tempUpRight = ({2}, {1}) ; tempDownLeft = ({0}, {3}) "
                                      "; tempDownRight = ({2}, {3})",
                                      left, bottom + height, left + width, bottom));
    return result;
}

// Integer arithmetic picks the texel: scaling 4 columns to 2 reads columns 1 * 4 / 4 = 1 and 3 * 4
// / 4 = 3. The largest odd factor is 2 * width - 1, so the index stays below the source's width,
// and likewise for the height.
std::unique_ptr<engine::Texture2D> AlphaPictureCropper::RenderScaled(const engine::Texture2D& picture, int width,
                                                                     int height) {
    auto result = std::make_unique<engine::Texture2D>(width, height);
    result->wrapMode = engine::TextureWrapMode::Clamp;
    result->filterMode = engine::FilterMode::Point;
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Each pixel takes the source texel under its centre, as a point-filtered quad would.
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            pixels[static_cast<std::size_t>(j) * static_cast<std::size_t>(width) + i] = picture.GetPixel32(
                (2 * i + 1) * picture.width() / (2 * width), (2 * j + 1) * picture.height() / (2 * height));
    result->SetPixels32(pixels);
    result->Apply();
    return result;
}

} // namespace Game
