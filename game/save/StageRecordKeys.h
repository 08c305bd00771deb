#pragma once

namespace Game {

// Key names of the interrupted-stage record.
class StageRecordKeys {
public:
    static constexpr const char* modelID = "modelID";
    static constexpr const char* maxWaves = "maxWaves";
    static constexpr const char* finishWaves = "finishWaves";
};

} // namespace Game
