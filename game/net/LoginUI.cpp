#include "game/net/LoginUI.h"

#include "game/save/PlayerMgr.h"

namespace Game::UI {

void LoginUI::OnClearBtnClick() {
    PlayerMgr* player = PlayerMgr::Instance();
    if (!player) return;
    player->DeleteSave();
    player->Init();
}

} // namespace Game::UI
