#pragma once

#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the purchase module until its subsystem is built.
class PayMgr : public Singleton<PayMgr> {};

} // namespace Game
