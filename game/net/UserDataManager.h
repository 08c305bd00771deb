#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the per-user key/value store until its subsystem is built. Its
// login is a device login in local mode: the player data is ready at once.
class UserDataManager : public Singleton<UserDataManager> {
public:
    void Init() { PlaceholderCalls::Record("UserDataManager.Init"); }
    void Login();
};

} // namespace Game
