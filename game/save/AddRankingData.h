#pragma once

#include "game/core/records/JsonModelData.h"

#include <cstdint>

namespace Game {

// One ranking like not yet reported to the server.
class AddRankingData : public JsonModelData<AddRankingData> {
public:
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("like", self.like);
        visit("levelId", self.levelId);
        visit("addTime", self.time);
    }

    std::int32_t like = 0;
    std::int32_t levelId = 0;
    // UTC Unix milliseconds when the like was earned.
    std::int64_t time = 0;
};

} // namespace Game
