#pragma once

#include "game/save/ModelDataBase.h"

#include <cstdint>

namespace Game {

// One ranking like not yet reported to the server.
class AddRankingData : public ModelDataBase {
public:
    engine::Json ToJson() const override;
    bool FromJson(const engine::Json& json) override;

    std::int32_t like = 0;
    std::int32_t levelId = 0;
    // UTC Unix milliseconds when the like was earned.
    std::int64_t time = 0;
};

} // namespace Game
