/*
 * Keeps an army type's levels in order, numbered from 1 by position.
 */
#include "game/townkit/ArmyType.h"

#include "game/content/ResourceMgr.h"

namespace BE {

ArmyType::ArmyType(std::string name, std::string info, int levelMax)
    : Name(std::move(name)), Info(std::move(info)), LevelMax(levelMax) {}

void ArmyType::AddLevelDef(ArmyDef definition) {
    Defs.push_back(std::move(definition));
    // The size is read after the push, so the first level of "Archer" loads
    // "Prefabs/Army/Archer_1".
    Defs.back().prefab =
        Game::ResourceMgr::LoadShared<engine::GameObject>("Prefabs/Army/" + Name + "_" + std::to_string(Defs.size()));
}

const ArmyDef* ArmyType::GetLevelDef(int level) const {
    if (level <= 0 || level > static_cast<int>(Defs.size())) return nullptr;
    return &Defs[static_cast<std::size_t>(level - 1)];
}

} // namespace BE
