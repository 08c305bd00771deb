/*
 * Forwards sprite lookups to the resource manager and gives null when there is no manager.
 */
#include "game/ui/IconAtlas.h"

#include "game/content/ResourceMgr.h"

namespace Game::UI {

engine::Sprite* IconAtlas::GetSprite(const std::string& atlas, const std::string& name) {
    ResourceMgr* resources = ResourceMgr::Instance();
    return resources ? resources->GetAtlasSprite(atlas, name) : nullptr;
}

} // namespace Game::UI
