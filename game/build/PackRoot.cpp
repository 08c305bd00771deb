/*
 * On start, puts packCount packs under this object, each 10 local units above its origin; a pack
 * that fails to load is skipped.
 */
#include "game/build/PackRoot.h"

#include "engine/core/GameObject.h"
#include "game/content/ResourceMgr.h"

namespace Game {

void PackRoot::Start() {
    ResourceMgr* resources = ResourceMgr::Instance();
    for (int i = 0; resources && i < packCount; ++i)
        if (engine::GameObject* pack = resources->InstantiateUnder(kPackPath, transform()))
            pack->transform()->SetLocalPosition({0.0f, 10.0f, 0.0f});
}

} // namespace Game
