#pragma once

#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the ad module until its subsystem is built.
class AdsMgr : public Singleton<AdsMgr> {};

} // namespace Game
