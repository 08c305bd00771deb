#pragma once

#include "engine/text/DateTime.h"
#include "game/save/ModelDataBase.h"

#include <cstdint>
#include <vector>

namespace Game {

// Saved state of the model-trip activity.
class ModelTripSaveData : public ModelDataBase {
public:
    engine::Json ToJson() const override;
    bool FromJson(const engine::Json& json) override;

    std::int32_t id = 0;
    std::int32_t modelCount = 0;
    std::int32_t addCount = 0;
    engine::DateTime endTime = engine::DateTime::MinValue;
    bool isFinish = false;
    bool isOpen = false;
    std::vector<std::int32_t> rewardPosList;
};

} // namespace Game
