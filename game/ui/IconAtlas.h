#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace Game::UI {

// Sprites of the atlases through the resource manager: atlas "A", sprite "s" is the image file
// Resources/Atlas/A/s.png. Each lookup holds the atlas once more until the resources are released.
class IconAtlas {
public:
    static inline const std::string kIcon = "Icon";

    // None when the atlas has no such sprite (or the name is empty).
    static engine::Sprite* GetSprite(const std::string& atlas, const std::string& name);
    static engine::Sprite* Icon(const std::string& name) { return GetSprite(kIcon, name); }
};

} // namespace Game::UI
