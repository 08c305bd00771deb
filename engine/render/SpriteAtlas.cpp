/*
 * Registers a loader that turns a resource folder into an atlas holding just the folder's path;
 * every sprite lookup goes back through Resources with that path in front.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/core/Resources.h"

#include <filesystem>

namespace engine {

namespace {

const bool kLoaderRegistered = [] {
    Resources::RegisterLoader<SpriteAtlas>([](const std::string& path) -> std::unique_ptr<SpriteAtlas> {
        if (path.empty() || path.find("..") != std::string::npos) return nullptr;
        std::error_code error;
        const auto folder = std::filesystem::path(Resources::contentDirectory()) / "Resources" / path;
        if (!std::filesystem::is_directory(folder, error)) return nullptr;
        auto atlas = std::make_unique<SpriteAtlas>(path);
        atlas->name = path.substr(path.find_last_of('/') + 1);
        return atlas;
    });
    return true;
}();

} // namespace

Sprite* SpriteAtlas::GetSprite(const std::string& spriteName) const {
    // A slash or a bare ".." could lead outside the folder, so such names give none before
    // anything is loaded.
    if (spriteName.empty() || spriteName.find('/') != std::string::npos || spriteName == "..") return nullptr;
    return Resources::Load<Sprite>(folder_ + "/" + spriteName);
}

} // namespace engine
