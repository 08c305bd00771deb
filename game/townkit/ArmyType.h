#pragma once

#include "game/townkit/ArmyDef.h"

#include <string>
#include <vector>

namespace BE {

enum class PreferredTarget {
    None = 0,
    Resource = 1,
    Defense = 2
};
enum class AttackType {
    None = 0,
    Melee = 1
};

// A kit army type: name, behaviour in battle and one definition per level.
class ArmyType {
public:
    std::string Name;
    std::string Info;
    int LevelMax = 0;
    PreferredTarget ePreferredTarget = PreferredTarget::None;
    AttackType eAttackType = AttackType::None;
    int HousingSpace = 0;
    int TrainingTime = 10;
    int MoveSpeed = 0;
    int AttackSpeed = 0;
    int BarrackLevelRequired = 0;
    int AttackRange = 0;
    std::vector<ArmyDef> Defs; // level 1 first

    ArmyType(std::string name, std::string info, int levelMax);
    // Appends the level with the template "Prefabs/Army/<Name>_<level>" (none when missing).
    void AddLevelDef(ArmyDef definition);
    // The level's definition; none outside 1 to the number of levels.
    const ArmyDef* GetLevelDef(int level) const;
    const ArmyDef* GetMaxLevelDef() const { return Defs.empty() ? nullptr : &Defs.back(); }
};

} // namespace BE
