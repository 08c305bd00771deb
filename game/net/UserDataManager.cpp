#include "game/net/UserDataManager.h"

#include "game/core/GameMain.h"

namespace Game {

void UserDataManager::Login() {
    PlaceholderCalls::Record("UserDataManager.Login");
    if (GameMain* boot = GameMain::singleton())
        boot->InitData();
}

} // namespace Game
