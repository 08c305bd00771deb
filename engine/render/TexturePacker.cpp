/*
 * Arranges textures in rows, shrinks them all by the same factor until they fit, then copies them
 * into the atlas and returns their uv rectangles. Layout computes positions without touching the
 * atlas, so Pack can repeat it for each scale and resize, fill and upload the atlas once at the
 * end.
 */
#include "engine/render/TexturePacker.h"

#include <algorithm>

namespace engine {

namespace {

struct Placement {
    int x = 0, y = 0, width = 0, height = 0;
};

// Row layout at 1/scale size; false when it does not fit in maxSize.
bool Layout(const std::vector<const Texture2D*>& textures, int padding, int maxSize, int scale,
            std::vector<Placement>& placed, int& usedWidth, int& usedHeight) {
    placed.clear();
    usedWidth = usedHeight = 0;
    int x = 0, y = 0, rowHeight = 0;
    for (const Texture2D* texture : textures) {
        const int width = std::max(1, texture->width() / scale), height = std::max(1, texture->height() / scale);
        if (width > maxSize) return false;
        // With maxSize 64 and padding 2, widths 40 and 30 do not share a row: the second would
        // span 42 to 72, so it starts the next one.
        if (x > 0 && x + width > maxSize) {
            y += rowHeight + padding;
            x = rowHeight = 0;
        }
        placed.push_back({x, y, width, height});
        // Taken before the padding is added, so the padding after the last texture does not
        // enlarge the atlas.
        usedWidth = std::max(usedWidth, x + width);
        usedHeight = std::max(usedHeight, y + height);
        x += width + padding;
        rowHeight = std::max(rowHeight, height);
    }
    return usedHeight <= maxSize;
}

// A value of 70 with a cap of 256 gives 128.
int PowerOfTwoAtLeast(int value, int cap) {
    int size = 1;
    while (size < value && size < cap) size *= 2;
    return std::min(size, cap);
}

} // namespace

std::vector<Rect> TexturePacker::Pack(Texture2D& atlas, const std::vector<const Texture2D*>& textures, int padding,
                                      int maxSize) {
    std::vector<Placement> placed;
    int usedWidth = 0, usedHeight = 0, scale = 1, largest = 1;
    for (const Texture2D* texture : textures) largest = std::max({largest, texture->width(), texture->height()});
    // Too many textures for the atlas even at one pixel each: the last rows fall outside.
    while (!Layout(textures, padding, maxSize, scale, placed, usedWidth, usedHeight) && scale < largest) scale *= 2;
    const int width = PowerOfTwoAtLeast(usedWidth, maxSize), height = PowerOfTwoAtLeast(usedHeight, maxSize);
    atlas.Reinitialize(width, height);
    std::vector<Rect> rects;
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const Placement& at = placed[i];
        // Takes one source pixel per scale by scale block, without averaging: at scale 2, atlas
        // column 3 reads source column 6.
        for (int py = 0; py < at.height; ++py)
            for (int px = 0; px < at.width; ++px)
                atlas.SetPixel(at.x + px, at.y + py, textures[i]->GetPixel(px * scale, py * scale));
        rects.emplace_back(static_cast<float>(at.x) / width, static_cast<float>(at.y) / height,
                           static_cast<float>(at.width) / width, static_cast<float>(at.height) / height);
    }
    atlas.Apply();
    return rects;
}

} // namespace engine
