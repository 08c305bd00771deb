#pragma once

#include "game/save/ModelDataBase.h"

#include <cstdint>

namespace Game {

// Progress of one owned set.
class SetData : public ModelDataBase {
public:
    engine::Json ToJson() const override;
    bool FromJson(const engine::Json& json) override;
    // Unfinished first, then fewer completions, fewer parts, smaller id.
    std::int32_t CompareTo(const SetData& other) const;

    std::int32_t setID = 0;
    std::int32_t modelIndex = 0;
    std::int32_t stageID = 0;
    bool isUnlock = false;
    bool isFinish = false;
    std::int32_t passTimes = 0;
    std::int32_t maxPassTimes = 0;
    bool isGetReward = false;
};

} // namespace Game
