#pragma once

#include "engine/text/DateTime.h"
#include "game/save/ModelDataBase.h"

#include <cstdint>

namespace Game {

// Build progress of one model.
class StageData : public ModelDataBase {
public:
    engine::Json ToJson() const override;
    bool FromJson(const engine::Json& json) override;
    // Every field but isLight.
    void CopyFrom(const StageData& other);

    std::int32_t modelID = 0;
    std::int32_t stageID = 0;
    bool finish = false;
    std::int32_t maxWaves = 0;
    std::int32_t finishWaves = 0;
    std::int32_t enterTimes = 0;
    bool isUnlock = false;
    std::int32_t passTimes = 0;
    std::int32_t maxPassTimes = 0;
    bool isLight = false;
    engine::DateTime getTime = engine::DateTime::MinValue;
    engine::DateTime finishTime = engine::DateTime::MinValue;
};

} // namespace Game
