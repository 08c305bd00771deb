#pragma once

#include "game/save/ModelDataBase.h"

#include <cstdint>

namespace Game {

// One pick of the card-choice screens; kept in memory only.
class CardBoxRewardData : public ModelDataBase {
public:
    engine::Json ToJson() const override;
    bool FromJson(const engine::Json& json) override;
    std::int32_t CompareTo(const CardBoxRewardData&) const { return 0; }

    std::int32_t rewardType = 0;
    std::int32_t rewardCount = 0;
};

} // namespace Game
