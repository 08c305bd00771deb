#include "game/tables/TableTextSource.h"

#include "engine/core/Resources.h"
#include "engine/core/TextAsset.h"

namespace Game {

std::string TableTextSource::Load(const std::string& path) {
    const engine::TextAsset* asset = engine::Resources::Load<engine::TextAsset>(path);
    return asset == nullptr ? std::string() : asset->text;
}

} // namespace Game
