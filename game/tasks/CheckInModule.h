#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the seven-day check-in module until its subsystem is built.
class CheckInModule : public Singleton<CheckInModule> {
public:
    void Init() { PlaceholderCalls::Record("CheckInModule.Init"); }
    void ResaveKeys() { PlaceholderCalls::Record("CheckInModule.ResaveKeys"); }
    void RefreshDay() { PlaceholderCalls::Record("CheckInModule.RefreshDay"); }
    bool IsActive() const { return false; }
    bool CanClaim() const { return false; }
};

} // namespace Game
