#pragma once

#include "game/save/ModelDataBase.h"

#include <cstdint>

namespace Game {

// Progress of one card box toward its next level; kept in memory only.
class CardBoxData : public ModelDataBase {
public:
    engine::Json ToJson() const override;
    bool FromJson(const engine::Json& json) override;
    // The collected cards reach the levelup count of the CardBox row of the current level.
    bool CanLevelUp() const;
    std::int32_t CompareTo(const CardBoxData&) const { return 0; }

    std::int32_t maxLevel = 8;
    std::int32_t cardBoxType = 0;
    std::int32_t cardBoxLevel = 1;
    std::int32_t cardBoxHaveCount = 0;
};

} // namespace Game
