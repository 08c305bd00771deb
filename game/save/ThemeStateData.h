#pragma once

#include "game/save/ModelDataBase.h"

#include <cstdint>

namespace Game {

// State of one theme.
class ThemeStateData : public ModelDataBase {
public:
    engine::Json ToJson() const override;
    bool FromJson(const engine::Json& json) override;

    std::int32_t themeID = 0;
    bool isUnlock = false;
    bool isFinish = false;
    bool isReward = false;
    bool isStart = false;
};

} // namespace Game
