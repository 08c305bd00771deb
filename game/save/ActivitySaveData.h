#pragma once

#include "game/save/BattlePassData.h"
#include "game/save/DailyActivityData.h"
#include "game/save/ModelDataBase.h"
#include "game/save/ModelTripSaveData.h"
#include "game/save/SpinData.h"

#include <memory>

namespace Game {

// Holder of the four activity states.
class ActivitySaveData : public ModelDataBase {
public:
    engine::Json ToJson() const override;
    // Fills the existing part of each key present; a missing key leaves its part unchanged.
    bool FromJson(const engine::Json& json) override;

    std::unique_ptr<ModelTripSaveData> modelTripData = std::make_unique<ModelTripSaveData>();
    std::unique_ptr<DailyActivityData> dailyActivityData = std::make_unique<DailyActivityData>();
    std::unique_ptr<BattlePassData> battlePassData = std::make_unique<BattlePassData>();
    std::unique_ptr<SpinData> spinData = std::make_unique<SpinData>();
};

} // namespace Game
