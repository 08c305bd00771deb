#include "game/tables/TableTextSource.h"

#include "engine/core/TextAsset.h"
#include "game/content/ResLoadMgr.h"

namespace Game {

std::string TableTextSource::Load(const std::string& path) {
    std::string text;
    ResLoadMgr::LoadOnce<engine::TextAsset>(path, [&text](const engine::TextAsset* asset) {
        if (asset) text = asset->text;
    });
    return text;
}

} // namespace Game
