#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the avatar shop module until its subsystem is built.
class AvatarShopModule : public Singleton<AvatarShopModule> {
public:
    void Init() { PlaceholderCalls::Record("AvatarShopModule.Init"); }
};

} // namespace Game
