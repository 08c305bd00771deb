#pragma once

#include "game/activities/ActivityBase.h"

namespace Game {

// Stand-in for the spin wheel activity until its subsystem is built.
class SpinActivity : public ActivityBase {
public:
    bool IsFreeSpinAvailable() const { return false; }
};

} // namespace Game
