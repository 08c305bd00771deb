#include "game/ui/IconAtlas.h"

#include <map>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"

namespace Game::UI {

namespace {

struct AtlasSprite {
    std::unique_ptr<engine::Texture2D> texture;
    std::unique_ptr<engine::Sprite> sprite;
};

std::map<std::string, AtlasSprite>& Cache() {
    static std::map<std::string, AtlasSprite> cache;
    static const bool hooked = (engine::Engine::AddResetHook([] { cache.clear(); }), true);
    (void)hooked;
    return cache;
}

} // namespace

engine::Sprite* IconAtlas::GetSprite(const std::string& atlas, const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) return nullptr;
    const std::string path = "Atlas/" + atlas + "/" + name;
    auto& cache = Cache();
    if (auto found = cache.find(path); found != cache.end()) return found->second.sprite.get();
    const std::string file = engine::Resources::FindFile(path);
    if (file.empty()) return nullptr;
    AtlasSprite entry;
    entry.texture = engine::Texture2D::LoadFile(file);
    if (!entry.texture) return nullptr;
    entry.texture->name = name;
    const engine::Rect area(0.0f, 0.0f, static_cast<float>(entry.texture->width()),
                            static_cast<float>(entry.texture->height()));
    entry.sprite = std::make_unique<engine::Sprite>(entry.texture.get(), area);
    entry.sprite->name = name;
    return cache.emplace(path, std::move(entry)).first->second.sprite.get();
}

} // namespace Game::UI
