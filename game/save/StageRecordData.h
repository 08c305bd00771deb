#pragma once

#include "game/save/ModelDataBase.h"

#include <cstdint>

namespace Game {

// The part of a model left in the middle of its steps.
class StageRecordData : public ModelDataBase {
public:
    engine::Json ToJson() const override;
    bool FromJson(const engine::Json& json) override;

    std::int32_t modelID = 0;
    std::int32_t maxWaves = 0;
    std::int32_t finishWaves = 0;
};

} // namespace Game
