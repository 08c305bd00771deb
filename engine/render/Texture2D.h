#pragma once

#include "engine/core/Object.h"

namespace engine {

// Texture asset: its pixel size. The render backend keeps the pixels.
class Texture2D : public Object {
public:
    Texture2D(int width, int height) : width_(width), height_(height) {}

    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
};

} // namespace engine
