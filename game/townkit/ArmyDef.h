#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace BE {

// One level of a kit army type: its template, strength, training and research costs.
class ArmyDef {
public:
    engine::Ref<engine::GameObject> prefab;
    int DamagePerSecond = 0;
    int HitPoint = 0;
    int TrainingCost = 0;
    int ResearchCost = 0;
    int LaboratoryLevelRequired = 0;
    int ResearchTime = 0; // seconds

    ArmyDef(int damagePerSecond, int hitPoint, int trainingCost, int researchCost, int laboratoryLevel,
            int researchTime);
    // Writes the training cost, white when the player has that much elixir and red when not;
    // answers whether it is affordable.
    bool ShowTrainingCost(engine::ui::Text* text) const;
};

} // namespace BE
