#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"

#include <cstdlib>

namespace Game::Testing {

// Pixels of `area` (screen pixels) that differ between two pictures by more than a little.
inline int DifferingPixels(const engine::Texture2D& a, const engine::Texture2D& b, const engine::Rect& area) {
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
            const auto p = a.GetPixel32(x, y), q = b.GetPixel32(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30) ++count;
        }
    return count;
}

} // namespace Game::Testing
