/*
 * Holds one army level's numbers and shows its training cost against the player's elixir; the
 * constructor leaves prefab empty, to be filled when an army type adds the level.
 */
#include "game/townkit/ArmyDef.h"

#include "game/townkit/TownResources.h"

namespace BE {

ArmyDef::ArmyDef(int damagePerSecond, int hitPoint, int trainingCost, int researchCost, int laboratoryLevel,
                 int researchTime)
    : DamagePerSecond(damagePerSecond), HitPoint(hitPoint), TrainingCost(trainingCost), ResearchCost(researchCost),
      LaboratoryLevelRequired(laboratoryLevel), ResearchTime(researchTime) {}

bool ArmyDef::ShowTrainingCost(engine::ui::Text* text) const {
    return TownResources::ShowAffordable(text, TownResources::Elixir, TrainingCost);
}

} // namespace BE
