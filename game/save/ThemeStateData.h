/*
 * Holds a theme's id and its four progress flags, and lists them with their JSON keys for a
 * visitor. The id is visited without a policy, the flags with WhenSet.
 */
#pragma once

#include "game/core/records/JsonModelData.h"
#include "game/save/ThemeDataKeys.h"

#include <cstdint>

namespace Game {

// State of one theme.
class ThemeStateData : public JsonModelData<ThemeStateData> {
public:
    // Self is deduced, so the same list works on const and mutable records.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit(ThemeDataKeys::themeID, self.themeID);
        visit(ThemeDataKeys::isUnlock, self.isUnlock, JsonRecord::WhenSet{});
        visit(ThemeDataKeys::isFinish, self.isFinish, JsonRecord::WhenSet{});
        visit(ThemeDataKeys::isReward, self.isReward, JsonRecord::WhenSet{});
        visit(ThemeDataKeys::isStart, self.isStart, JsonRecord::WhenSet{});
    }

    std::int32_t themeID = 0;
    bool isUnlock = false;
    bool isFinish = false;
    bool isReward = false;
    bool isStart = false;
};

} // namespace Game
