#include "game/ui/MainLogicScene.h"

#include "engine/core/Debug.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Random.h"
#include "game/activities/ActivityMgr.h"
#include "game/content/HotUpdateMgr.h"
#include "game/content/PatchWindow.h"
#include "game/core/GameHost.h"
#include "game/core/MainScreenEntries.h"
#include "game/core/audio/BackgroundMusicPlayer.h"
#include "game/core/window/UIMgr.h"
#include "game/net/StatKey.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerMgr.h"
#include "game/save/PowerMgr.h"
#include "game/shop/GiftPackMgr.h"
#include "game/tables/TableMgr.h"
#include "game/tasks/GuideMgr.h"
#include "game/tasks/InboxMgr.h"
#include "game/tasks/StoryDialogueMgr.h"
#include "game/ui/MainUI.h"

namespace Game {

namespace {

UIObject* Open(const std::string& name, const std::any& param = {}) {
    return UIMgr::Instance() ? UIMgr::Instance()->Open(name, param) : nullptr;
}

PlayerMgr* Player() { return PlayerMgr::Instance(); }

bool GuideDone(int guideId) { return Player() && Player()->IsGuideFinished(guideId); }

bool ModuleOpen(ModuleId id) { return Player() && Player()->IsModuleOpen(id); }

void ShowStory(int groupId) {
    if (StoryDialogueMgr* stories = StoryDialogueMgr::Instance()) stories->ShowDialogue(groupId);
}

void ShowGuide(int guideId) {
    if (GuideMgr* guide = GuideMgr::Instance()) guide->ShowGuide(guideId);
}

// One row of the later story and guide table: what must hold and what it shows.
struct LaterStep {
    bool due;
    int guide;
    int story; // 0: the guide itself is shown
};

} // namespace

void MainLogicScene::OnSceneLoaded() {
    if (UserDataManager* store = UserDataManager::Instance()) store->ReleaseHeld(); // a start that came back home
    LogicSceneBase::OnSceneLoaded();
    engine::QualitySettings::SetQualityLevel(kQualityLevel);
    Open("MainUI", fromUpdate);
    HandOverSwitchArgs();
    if (id == 0 && !switchArgs && !TryShowAutoPopup()) CheckShowGiftPackUi();
    if (InboxMgr* inbox = InboxMgr::Instance()) inbox->RequestAllMessages(false);
    if (fromUpdate)
        PlayPatchWindowOpening();
    else if (GameHost* host = GameHost::Get())
        host->HideSwitchUI();
}

void MainLogicScene::PlayPatchWindowOpening() {
    auto* updater = engine::Object::FindObjectOfType<HotUpdateMgr>();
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
    if (TryRestoreStage() || TryStoryOrGuide()) return true;
    if (MainScreenEntries::TryArrivalPopup()) return true;
    return TryLevelUp() || TryEnergyOffer();
}

bool MainLogicScene::TryRestoreStage() {
    PlayerData* data = Player() ? Player()->GetPlayerData() : nullptr;
    TableMgr* tables = TableMgr::Instance();
    if (!data || !tables) return false;
    const Set_TableItem* set = tables->setTable.GetItemByID(data->curSetID);
    StageData* stage = set ? Player()->GetStageData(set->model) : nullptr;
    if (!stage) return false;
    const auto record = data->LoadStageRecord(set->model);
    if (!record || record->maxWaves <= 0) return false;
    stage->maxWaves = record->maxWaves;
    stage->finishWaves = record->finishWaves;
    Open("RestoreStageUI", static_cast<int>(set->model));
    return true;
}

bool MainLogicScene::TryStoryOrGuide() {
    UserDataManager* store = UserDataManager::Instance();
    const int parts = store ? store->GetStatInt(StatKey::PartFinish, 0, false, StoreCategory::Statistics) : 0;
    const PlayerData* data = Player() ? Player()->GetPlayerData() : nullptr;
    if (parts == 0) {
        ShowStory(1); // the chain goes on
        return false;
    }
    if (parts == 2) {
        if (!data || data->openSets.size() != 2) return false;
        ShowStory(4);
        return true;
    }
    if (parts == 1 && !GuideDone(3)) {
        ShowStory(3);
        return true;
    }
    return TryLaterStoryOrGuide();
}

bool MainLogicScene::TryLaterStoryOrGuide() {
    ActivityMgr* activities = ActivityMgr::Instance();
    const LaterStep steps[] = {
        {ModuleOpen(ModuleId::Theme), 11, 6},
        {ModuleOpen(ModuleId::Task), 15, 11},
        {ModuleOpen(ModuleId::SetSale), 16, 12},
        {ModuleOpen(ModuleId::Ranking), 19, 0},
        {activities && activities->IsActivityRunning(ActivityType::BattlePass), 22, 0},
        {ModuleOpen(ModuleId::Vip), 28, 0},
        {ModuleOpen(ModuleId::DailyAdSet), 33, 0},
    };
    for (const LaterStep& step : steps) {
        if (!step.due || GuideDone(step.guide)) continue;
        if (step.story > 0)
            ShowStory(step.story);
        else
            ShowGuide(step.guide);
        return true;
    }
    return false;
}

bool MainLogicScene::TryLevelUp() {
    const PlayerData* data = Player() ? Player()->GetPlayerData() : nullptr;
    if (!data || data->playerInfo.playerRewardLv <= 0) return false;
    Open("PlayerLvUpUI");
    return true;
}

bool MainLogicScene::TryEnergyOffer() {
    PlayerMgr* player = Player();
    if (!player || !player->IsEnergyShortPending() || player->IsUnlimitedPowerActive()) return false;
    const int cost = PowerMgr::Instance() ? PowerMgr::Instance()->GetBuildEnergyCost() : PowerMgr::buildEnergyCost;
    if (player->GetCurrency(CurrencyType::POWER) >= cost) return false;
    Open("PowerPopUI");
    return true;
}

bool MainLogicScene::CheckShowGiftPackUi() {
    StoryDialogueMgr* stories = StoryDialogueMgr::Instance();
    if (!fromUpdate || (stories && !stories->IsIdle())) return false;
    const int guideId = GuideMgr::Instance() ? GuideMgr::Instance()->CurrentGuideId : -1;
    engine::Debug::Log("CheckShowGiftPackUi guideId:" + std::to_string(guideId));
    if (guideId > 0) return false;
    GameHost::StartRoutine(PopGiftPacksLater());
    return true;
}

engine::Routine MainLogicScene::PopGiftPacksLater() {
    co_await engine::WaitForSeconds(0.5f);
    if (GiftPackMgr* gifts = GiftPackMgr::Instance()) gifts->PopNextAutoUI();
}

} // namespace Game
