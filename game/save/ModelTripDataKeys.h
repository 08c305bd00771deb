#pragma once

namespace Game {

// Key names of the model-trip activity's saved state.
class ModelTripDataKeys {
public:
    static constexpr const char* id = "id";
    static constexpr const char* modelCount = "modelCount";
    static constexpr const char* addCount = "addCount";
    static constexpr const char* endTime = "endTime";
    static constexpr const char* isFinish = "isFinish";
    static constexpr const char* isOpen = "isOpen";
    static constexpr const char* rewardPosList = "rewardPosList";
};

} // namespace Game
