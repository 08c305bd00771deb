#pragma once

#include <cstdint>

namespace Game {

// The content configuration's figures that the player's progress follows; the remote
// configuration step sets them when it reads a document.
struct ContentLimits {
    // The highest chapter that may start; the built-in value until a document is read.
    static inline std::int32_t maxChapterId = 10;
    // Finished parts that open the energy module; 0 when not configured.
    static inline std::int32_t startPowerPart = 0;
};

} // namespace Game
