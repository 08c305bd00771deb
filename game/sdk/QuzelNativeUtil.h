#pragma once

#include "game/core/PlaceholderCalls.h"

#include <string>

namespace Game {

// Stand-in for the native utility bridge until its subsystem is built: requests are recorded.
class QuzelNativeUtil {
public:
    // Asks for one haptic pulse.
    static void HapticFeedbackShake(int type, int strength, int milliseconds) {
        PlaceholderCalls::Record("QuzelNativeUtil.HapticFeedbackShake(" + std::to_string(type) + "," +
                                 std::to_string(strength) + "," + std::to_string(milliseconds) + ")");
    }
};

} // namespace Game
