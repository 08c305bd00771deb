#pragma once

#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the story dialogue module until its subsystem is built.
class StoryDialogueMgr : public Singleton<StoryDialogueMgr> {};

} // namespace Game
