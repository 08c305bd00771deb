#pragma once

#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the attribution event module until its subsystem is built.
class AttributionMgr : public Singleton<AttributionMgr> {};

} // namespace Game
