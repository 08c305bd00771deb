#pragma once

#include <cstdint>

namespace Game {

// Stand-in for the remote game configuration until its subsystem is built.
class GameUpdateMgr {
public:
    // The highest chapter that may start.
    static inline std::int32_t MaxChapterId = 10;
    // Finished parts that open the energy module; 0 when not configured.
    static inline std::int32_t StartPowerPart = 0;
};

} // namespace Game
