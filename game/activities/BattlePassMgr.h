#pragma once

#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the battle pass module until its subsystem is built.
class BattlePassMgr : public Singleton<BattlePassMgr> {};

} // namespace Game
