#pragma once

#include "game/core/PlaceholderCalls.h"

namespace Game {

// Stand-in for the SDK integration chain until its subsystem is built.
class SdkIntegrateManager {
public:
    static void Initialize() { PlaceholderCalls::Record("SdkIntegrateManager.Initialize"); }
    // Whether the SDK services have started; the stand-ins have nothing to wait for.
    static bool AreServicesReady() { return true; }
};

} // namespace Game
