#pragma once

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

#include <string>

namespace engine {

// A folder of sprites under the content resources ("Atlas/Icon" holds "Atlas/Icon/<name>.png"),
// loaded by Resources::Load<SpriteAtlas>(folder path).
class SpriteAtlas : public Object {
public:
    explicit SpriteAtlas(std::string folder) : folder_(std::move(folder)) {}

    // The sprite of that name, or none (also for an empty name or one that leaves the folder).
    Sprite* GetSprite(const std::string& spriteName) const;

private:
    std::string folder_;
};

} // namespace engine
