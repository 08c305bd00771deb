#pragma once

#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the analytics module until its subsystem is built.
class AnalyticsMgr : public Singleton<AnalyticsMgr> {};

} // namespace Game
