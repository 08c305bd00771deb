/*
 * Sets up the home scene on arrival and tears it down on leaving. OnSceneLoaded opens the main
 * screen, hands it the previous scene's request and, on a plain arrival, tries one automatic
 * pop-up. After a finished set the pop-ups wait, because MainUI asks for them when its reward
 * sequence ends. Tick keeps music playing.
 */
#include "game/ui/MainLogicScene.h"

#include "engine/core/QualitySettings.h"
#include "engine/core/Random.h"
#include "game/content/HotUpdateMgr.h"
#include "game/content/PatchWindow.h"
#include "game/core/GameHost.h"
#include "game/core/MainScreenEntries.h"
#include "game/core/audio/BackgroundMusicPlayer.h"
#include "game/core/window/UIMgr.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerMgr.h"
#include "game/save/PowerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/MainUI.h"

namespace Game {

namespace {

UIObject* Open(const std::string& name, const std::any& param = {}) {
    return UIMgr::Instance() ? UIMgr::Instance()->Open(name, param) : nullptr;
}

} // namespace

void MainLogicScene::OnSceneLoaded() {
    if (UserDataManager* store = UserDataManager::Instance()) store->ReleaseHeld(); // a start that came back home
    LogicSceneBase::OnSceneLoaded();
    engine::QualitySettings::SetQualityLevel(kQualityLevel);
    // Must come before HandOverSwitchArgs, which looks the open MainUI up to start the rewards.
    Open("MainUI", fromUpdate);
    HandOverSwitchArgs();
    // A finished part or a request from the previous scene holds the pop-ups back; gift packs get
    // their turn when no pop-up was due.
    if (id == 0 && !switchArgs && !TryShowAutoPopup()) CheckShowGiftPackUi();
    MainScreenEntries::RunArrivalActions();
    if (fromUpdate)
        PlayPatchWindowOpening();
    else if (GameHost* host = GameHost::Get())
        host->HideSwitchUI();
}

void MainLogicScene::PlayPatchWindowOpening() {
    auto* updater = engine::Object::FindObjectOfType<HotUpdateMgr>();
    // Without an updater there is no patch screen to fade, and the method ends quietly.
    PatchWindow* window = updater ? updater->hotUpdateUI.get() : nullptr;
    if (!window) return;
    if (window->bgObj) window->bgObj->SetActive(false);
    window->PlayOpenAnim();
}

void MainLogicScene::HandOverSwitchArgs() {
    if (!switchArgs) return;
    if (switchArgs->mode == ThemeSceneMode::FinishSet) {
        if (auto* main = UIMgr::Instance() ? UIMgr::Instance()->FindWindow<UI::MainUI>() : nullptr) main->StartReward();
    } else if (switchArgs->mode == ThemeSceneMode::Normal) {
        Open(switchArgs->windowName, switchArgs->windowArg);
    }
}

void MainLogicScene::Tick() {
    LogicSceneBase::Tick();
    Audio::BackgroundMusicPlayer& music = *Audio::BackgroundMusicPlayer::Instance();
    // A new track starts once the player reports silence, so this can run each tick.
    if (music.CheckPlaying()) return;
    music.FadeIn("Trip" + std::to_string(engine::Random::Range(1, 3)), 1.5f, 0.0f);
}

void MainLogicScene::Release() {
    LogicSceneBase::Release();
    if (UIMgr* windows = UIMgr::Instance()) windows->Close("MainUI");
    Audio::BackgroundMusicPlayer::Instance()->FadeOutAll(1.0f, 0.0f);
}

bool MainLogicScene::TryShowAutoPopup() {
    if (isStopped) return false;
    // Short-circuit order is the priority: restoring a stage, arrival pop-ups, level-up, then the
    // energy offer. The first that opens stops the rest.
    if (TryRestoreStage() || MainScreenEntries::TryArrivalPopup()) return true;
    return TryLevelUp() || TryEnergyOffer();
}

bool MainLogicScene::TryRestoreStage() {
    PlayerData* data = PlayerAccess::Data();
    TableMgr* tables = TableMgr::Instance();
    if (!data || !tables) return false;
    const Set_TableItem* set = tables->setTable.GetItemByID(data->curSetID);
    StageData* stage = set ? PlayerAccess::Player()->GetStageData(set->model) : nullptr;
    if (!stage) return false;
    const auto record = data->LoadStageRecord(set->model);
    if (!record || record->maxWaves <= 0) return false;
    // The saved wave counts go into the live stage data before the restore window opens. A missing
    // record, or one with no waves, leaves the stage untouched.
    stage->maxWaves = record->maxWaves;
    stage->finishWaves = record->finishWaves;
    Open("RestoreStageUI", static_cast<int>(set->model));
    return true;
}

bool MainLogicScene::TryLevelUp() {
    const PlayerData* data = PlayerAccess::Data();
    if (!data || data->playerInfo.playerRewardLv <= 0) return false;
    Open("PlayerLvUpUI");
    return true;
}

bool MainLogicScene::TryEnergyOffer() {
    PlayerMgr* player = PlayerAccess::Player();
    // The offer needs a pending shortage, no unlimited power and a balance below the price: with a
    // cost of 30, 29 opens it and 30 does not.
    if (!player || !player->IsEnergyShortPending() || player->IsUnlimitedPowerActive()) return false;
    const int cost = PowerMgr::Instance() ? PowerMgr::Instance()->GetBuildEnergyCost() : PowerMgr::buildEnergyCost;
    if (player->GetCurrency(CurrencyType::POWER) >= cost) return false;
    Open("PowerPopUI");
    return true;
}

bool MainLogicScene::CheckShowGiftPackUi() {
    if (!fromUpdate) return false;
    const MainScreenGuide& guide = MainScreenEntries::Guide();
    // A guide that holds the start-up puts the gift packs off; an unset callback holds nothing.
    if (guide.holdsStartUp && guide.holdsStartUp()) return false;
    return MainScreenEntries::TryFirstArrival();
}

} // namespace Game
