#include "game/collection/HomeSceneRoot.h"

#include "engine/core/Debug.h"
#include "game/save/PlayerMgr.h"
#include "game/ui/MainUI.h"

namespace Game::UI {

void HomeSceneRoot::Init(MainUI* mainUI) {
    mainUI_ = mainUI;
    PlayerMgr* player = PlayerMgr::Instance();
    if (mainUI && player && player->GetPlayerData()) mainUI->ShowSet(player->GetPlayerData()->curSetID);
}

void HomeSceneRoot::ChangeSet(std::int32_t setId) {
    PlayerMgr* player = PlayerMgr::Instance();
    if (player && player->GetPlayerData()) player->GetPlayerData()->SetCurSetID(setId);
    SetModelRootParentActive(true);
    if (mainUI_) mainUI_->ShowSet(setId);
}

void HomeSceneRoot::SetModelRootParentActive(bool visible) {
    if (modelRootParent) modelRootParent->SetActive(visible);
}

void HomeSceneRoot::FinishUIEnd() { SetModelRootParentActive(true); }

void HomeSceneRoot::PassStage() { engine::Debug::Log("HomeSceneRoot.PassStage"); }

} // namespace Game::UI
