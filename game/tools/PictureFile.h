#pragma once

#include "engine/render/Texture2D.h"

#include <string>

namespace Game {

// PNG files of the authoring tools' pictures.
class PictureFile {
public:
    // Writes the picture as PNG over `path`, making its folder and deleting an older file first;
    // false (logged) when it cannot be written.
    static bool Write(const std::string& path, const engine::Texture2D& picture);
};

} // namespace Game
