/*
 * Owns one object per activity and lists them with their JSON keys, so that a visitor can walk the
 * same parts that ToJson and FromJson handle.
 */
#pragma once

#include "game/core/records/JsonModelData.h"
#include "game/save/ActivityDataKeys.h"
#include "game/save/BattlePassData.h"
#include "game/save/DailyActivityData.h"
#include "game/save/ModelTripSaveData.h"
#include "game/save/SpinData.h"

#include <memory>

namespace Game {

// Holder of the four activity states.
class ActivitySaveData : public JsonModelData<ActivitySaveData> {
public:
    // Self is a template parameter so that one list serves both const and changeable objects.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        using Keys = ActivityDataKeys;
        visit(Keys::modelTripData, self.modelTripData, JsonRecord::Part{});
        visit(Keys::DailyActivityData, self.dailyActivityData, JsonRecord::Part{});
        visit(Keys::battlePassActivityData, self.battlePassData, JsonRecord::Part{});
        visit(Keys::spinActivityData, self.spinData, JsonRecord::Part{});
    }

    // The parts are created up front because FromJson fills existing objects and creates none; a
    // null part would be skipped on reading.
    std::unique_ptr<ModelTripSaveData> modelTripData = std::make_unique<ModelTripSaveData>();
    std::unique_ptr<DailyActivityData> dailyActivityData = std::make_unique<DailyActivityData>();
    std::unique_ptr<BattlePassData> battlePassData = std::make_unique<BattlePassData>();
    std::unique_ptr<SpinData> spinData = std::make_unique<SpinData>();
};

} // namespace Game
