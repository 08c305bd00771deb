/*
 * Gives StageData::Fields the names under which a model's progress is saved.
 */
#pragma once

namespace Game {

// Key names of the per-model stage record.
class StageDataKeys {
public:
    static constexpr const char* modelID = "modelID";
    static constexpr const char* stageID = "stageID";
    static constexpr const char* finish = "finish";
    static constexpr const char* maxWaves = "maxWaves";
    static constexpr const char* finishWaves = "finishWaves";
    static constexpr const char* enterTimes = "enterTimes";
    // The saved name has an underscore, unlike the constant, and matches the one in SetDataKeys;
    // changing the string would orphan values already stored under it.
    static constexpr const char* isUnlock = "is_unlock";
    static constexpr const char* passTimes = "passTimes";
    static constexpr const char* maxPassTimes = "maxPassTimes";
    static constexpr const char* isLight = "isLight";
    static constexpr const char* getTime = "getTime";
    static constexpr const char* finishTime = "finishTime";
};

} // namespace Game
