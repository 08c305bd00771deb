#include "BootFixture.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/text/DateTime.h"
#include "game/collection/ThemeSwitchUI.h"
#include "game/content/ResPackageMgr.h"
#include "game/core/ModuleRegistry.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/TypeName.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/window/UIMgr.h"
#include "game/net/NetReachabilityMgr.h"
#include "game/net/ServerTimeData.h"
#include "game/net/ServerTimeMgr.h"
#include "game/net/UserDataManager.h"
#include "game/save/LocalSave.h"
#include "game/save/PlayerData.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/SettingUI.h"
#include "game/ui/SwitchUI.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace Game::Testing {

using GameMainTest = BootFixture;

TEST_F(GameMainTest, RegistersThe33ModulesInOrder) {
    Boot(false);
    ModuleRegistry* registry = ModuleRegistry::Instance();
    ASSERT_NE(registry, nullptr);
    std::vector<std::string> names;
    for (const auto& module : registry->Modules()) names.push_back(TypeName::SimpleOf(*module));
    // The whole vector is compared, so a module that is added, dropped or moved fails the test and
    // this list must change with it.
    const std::vector<std::string> expected = {
        "ResLoadMgr",  "ResourceLoader", "UserDataManager", "ResPackageMgr",   "SceneLoadMgr",        "TableMgr",
        "GuideMgr",    "UIMgr",          "PlayerMgr",       "LocalizationMgr", "StoryDialogueMgr",    "CardBoxMgr",
        "RedTipsMgr",  "AnalyticsMgr",   "AdsMgr",          "PayMgr",          "NetReachabilityMgr",  "ServerTimeMgr",
        "TaskMgr",     "LimitedSaleMgr", "PowerMgr",        "RankingMgr",      "SensitiveWordFilter", "BattlePassMgr",
        "GiftPackMgr", "AttributionMgr", "AdsConditionMgr", "InboxMgr",        "AvatarShopModule",    "CheckInModule",
        "ActivityMgr", "DailyAdSetMgr",  "AdStrategyModule"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "GetDevicePerformanceLevel "));
}

// The stand-ins' calls merged with the steps of real modules, each real step sampled by its
// effect at every stand-in call and once more at the end: a real step shows up just before
// the first stand-in call made after it.
class ModuleOrderLog {
public:
    // The observer holds a pointer to this object, which is why copying is deleted and the
    // destructor clears it. There is one observer slot, so two logs must not be alive together:
    // the one destroyed first would also disconnect the other.
    ModuleOrderLog() {
        CallLog::observer() = [this](const std::string& call) {
            // Sampling comes before the call is stored, so a real step that has already taken
            // effect is listed ahead of this call.
            Sample();
            steps_.push_back(call);
        };
    }
    ~ModuleOrderLog() { CallLog::observer() = nullptr; }
    ModuleOrderLog(const ModuleOrderLog&) = delete;
    ModuleOrderLog& operator=(const ModuleOrderLog&) = delete;

    // The predicate should still be false when it is registered. One that already holds is
    // recorded at the next sample, as if the step had just happened.
    void Probe(std::string step, std::function<bool()> happened) {
        probes_.push_back({std::move(step), std::move(happened), false});
    }
    // The merged steps whose names end with suffix.
    std::vector<std::string> StepsEndingWith(const std::string& suffix) {
        Sample();
        std::vector<std::string> found;
        for (const std::string& step : steps_) {
            if (step.ends_with(suffix)) found.push_back(step);
        }
        return found;
    }

private:
    struct ProbeEntry {
        std::string step;
        std::function<bool()> happened;
        // Keeps a step from being listed again at later samples, where its predicate usually still
        // holds.
        bool seen;
    };
    // Steps that take effect between the same two samples are listed in the order their probes
    // were registered, not the order they ran in. Probes should therefore be registered in the
    // expected order, and a swap of two such neighbours goes unnoticed.
    void Sample() {
        for (ProbeEntry& probe : probes_) {
            if (!probe.seen && probe.happened()) {
                probe.seen = true;
                steps_.push_back(probe.step);
            }
        }
    }
    std::vector<ProbeEntry> probes_;
    std::vector<std::string> steps_;
};

TEST_F(GameMainTest, NoModuleTicksBeforeInitDataThenInitAndTickOrder) {
    Boot(false);
    LocalSave::Instance().Init(); // the start-up step the content-update stand-in holds back here
    PlayerMgr& player = *PlayerMgr::Instance();
    NetReachabilityMgr& reachability = *NetReachabilityMgr::Instance();
    ServerTimeMgr& serverTime = *ServerTimeMgr::Instance();
    // Leaves a mark that a player tick would clear, so the dirty flag still being set after five
    // frames shows that the real module did not tick either.
    player.MarkDirty(SyncDataKind::None);
    engine.Step(5);
    EXPECT_TRUE(CallsEndingWith(".Tick").empty());
    EXPECT_TRUE(CallsEndingWith(".Init").empty());
    EXPECT_TRUE(player.IsDirty());
    EXPECT_EQ(reachability.pollAccumulator, 0.0f);

    {
        // The inner block ends this log before the second one below is created, so its destructor
        // cannot clear the other's observer.
        ModuleOrderLog order;
        // The player module, the activities, the gift packs and then the energy module subscribe to the
        // refresh events.
        order.Probe("PlayerMgr.Init", [&] { return serverTime.refreshListeners.Count() >= 1; });
        order.Probe("NetReachabilityMgr.Init", [&] { return reachability.pollInterval == 1.0f; });
        // The request may still be in flight or already answered at the moment of sampling, so
        // either state counts as the step.
        order.Probe("ServerTimeMgr.Init",
                    [&] { return serverTime.HasServerTime() || serverTime.timeRequest.running(); });
        // Listeners are counted in subscription order: player 1, activities 2, gift packs 3,
        // energy 4. The fourth one therefore marks this Init, and a new subscriber ahead of it
        // would shift the threshold.
        order.Probe("PowerMgr.Init", [&] { return serverTime.refreshListeners.Count() >= 4; });
        GameMain::singleton()->InitData();
        // Init follows its own order, not that of registration: ActivityMgr is registered 31st but
        // initialised second.
        EXPECT_EQ(order.StepsEndingWith(".Init"),
                  (std::vector<std::string>{
                      "PlayerMgr.Init", "ActivityMgr.Init", "NetReachabilityMgr.Init", "ServerTimeMgr.Init",
                      "GiftPackMgr.Init", "CardBoxMgr.Init", "LimitedSaleMgr.Init", "PowerMgr.Init", "TaskMgr.Init",
                      "RankingMgr.Init", "RedTipsMgr.Init", "AdsConditionMgr.Init", "AdStrategyModule.Init",
                      "InboxMgr.Init", "AvatarShopModule.Init", "CheckInModule.Init", "DailyAdSetMgr.Init"}));
    }
    EXPECT_EQ(reachability.pollInterval, 1.0f);
    // player, activities, gift packs, energy, tasks, ranking, standing pass, check-in, daily ad sets
    EXPECT_EQ(serverTime.refreshListeners.Count(), 9u);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "game init end"));
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "SdkIntegrateManager.Initialize() init start"));
    EXPECT_TRUE(GameMain::singleton()->isInitialised);

    // A saved server time record with far stamps, so the server time tick counts seconds.
    auto record = std::make_unique<ServerTimeData>();
    record->refreshTime_OneDay = record->refreshTime_OneWeek = engine::DateTime::MaxValue;
    record->refreshUTCTime_OneDay = record->refreshUTCTime_OneWeek = engine::DateTime::MaxValue;
    // The player data takes ownership of the record, which leaves the local pointer empty.
    player.GetPlayerData()->serverTimeData = std::move(record);
    // The player tick is recognised by the flag being cleared, so it has to be set again before
    // the frame.
    player.MarkDirty(SyncDataKind::None);
    // The baselines are read before the frame runs, since both ticks are recognised by their
    // accumulators moving away from these values.
    const float serverTimeBefore = serverTime.tickAccumulator;
    const float reachabilityBefore = reachability.pollAccumulator;
    CallLog::StartRecording();
    ModuleOrderLog order;
    order.Probe("PlayerMgr.Tick", [&] { return !player.IsDirty(); });
    order.Probe("ServerTimeMgr.Tick", [&] { return serverTime.tickAccumulator != serverTimeBefore; });
    order.Probe("NetReachabilityMgr.Tick", [&] { return reachability.pollAccumulator != reachabilityBefore; });
    engine.Step(1);
    // Ticks have an order of their own too: NetReachabilityMgr is registered before ServerTimeMgr
    // but ticks after it and after GiftPackMgr.
    EXPECT_EQ(order.StepsEndingWith(".Tick"),
              (std::vector<std::string>{"PlayerMgr.Tick", "ServerTimeMgr.Tick", "GiftPackMgr.Tick",
                                        "NetReachabilityMgr.Tick", "GuideMgr.Tick"}));
    EXPECT_EQ(CallsEndingWith("RedTipsMgr.Refresh").size(), 1u); // the player tick's badge recount
}

TEST_F(GameMainTest, StartGameRunsStartUpStepsAndLogsInWhenNoLocalSaveIsImported) {
    // Stored before Boot because the start-up turns these values into channel volumes: Music 0
    // silences bg, and Sound 1 gives UI and Hit full volume, as checked at the end.
    engine::PlayerPrefs::SetInt("Music", 0);
    engine::PlayerPrefs::SetInt("Sound", 1);
    Boot(true);
    engine.Step(2); // the account data arrive, the launch step runs and the home scene is entered
    EXPECT_FALSE(engine::Debug::logEnabled());
    EXPECT_EQ(ResPackageMgr::Instance()->currentPackageName, "InitialResScene"); // table package, then home entry
    EXPECT_NE(TableMgr::Instance()->themeTable.GetItemByID(1), nullptr);
    // The import looks for a save file, finds none, and the device login answers; the login's
    // answer reaches the store's handler (subscribed by its Init) and the player module then
    // builds a new player in the local save's player data.
    const std::vector<std::string> startUp = {"Local Save Not Found", " LoginDataRecv code:0", "InitDefaultPlayerData ",
                                              "game init end"};
    // Holds the index of the first log line equal to each step, or -1 if there is none. The whole
    // message is compared, so the spaces at the ends of the expected texts matter.
    std::vector<int> at;
    const std::vector<engine::LogEntry> lines = engine.log().entries();
    for (const std::string& step : startUp) {
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [&](const engine::LogEntry& line) { return line.message == step; });
        at.push_back(found == lines.end() ? -1 : static_cast<int>(found - lines.begin()));
    }
    EXPECT_GE(at.front(), 0);
    // With the first index at least 0 and each one greater than the last, no step can be missing:
    // a -1 later in the list, as in 3, 7, -1, fails the comparison 7 < -1.
    for (std::size_t i = 1; i < startUp.size(); ++i) EXPECT_LT(at[i - 1], at[i]) << startUp[i];
    const UserDataManager& store = *UserDataManager::Instance();
    EXPECT_TRUE(store.isSynced);
    EXPECT_TRUE(store.userData.has_value());
    ASSERT_NE(PlayerMgr::Instance()->GetPlayerData(), nullptr);
    // Compares pointers: both modules must work on one object, so that a change made through the
    // player module is a change to the local save's data.
    EXPECT_EQ(PlayerMgr::Instance()->GetPlayerData(), LocalSave::Instance().GetPlayerData());
    EXPECT_EQ(PlayerMgr::Instance()->GetPlayerData()->playerInfo.playerName, "Trunveler");
    SoundEffectManager* sounds = SoundEffectManager::Instance();
    EXPECT_EQ(sounds->Item("bg").sourceTemplate->volume, 0.0f);
    EXPECT_EQ(sounds->Item("UI").sourceTemplate->volume, 1.0f);
    EXPECT_EQ(sounds->Item("Hit").sourceTemplate->volume, 1.0f);
    // The start-up switched logging off through a static setting, so it is turned on again for
    // whatever runs next.
    engine::Debug::SetLogEnabled(true);
}

TEST_F(GameMainTest, TheLaunchStepRunsOnTheOldSaveImportPath) {
    engine::Json user = engine::Json::object();
    user["currency_coin"] = 321;
    user["curSetID"] = 1002;
    user["playerInfo"] = engine::Json{{"playerName", "Old Hand"}, {"playerLevel", 6}};
    engine::Json file = engine::Json::object();
    file["__last"] = 1700000000000;
    file["uid"] = "4242";
    file["user"] = user;
    file["__version"] = "101";
    // The file has to exist before Boot, because the start-up looks for it; without it the game
    // would take the device login path of the test above.
    ASSERT_TRUE(GameUtils::SaveJsonFile(&file, LocalSave::GetSavePath(), true));
    Boot(true);
    // A key that was never stored reads as the empty default, so a non-empty result shows that the
    // launch step wrote it.
    const auto stored = [](const std::string& key, StoreCategory category) {
        return UserDataManager::Instance()->GetString(key, "", false, category);
    };
    engine.Step(2); // the account data arrive and the launch step runs
    // This line is logged when no save file is found, so its absence shows that the import path
    // was taken.
    EXPECT_FALSE(engine.log().Contains(engine::LogType::Log, "Local Save Not Found"));
    PlayerMgr& player = *PlayerMgr::Instance();
    EXPECT_EQ(player.GetCurrency(CurrencyType::COIN), 321); // the import is the player
    EXPECT_EQ(player.GetPlayerData()->playerInfo.playerName, "Old Hand");
    EXPECT_EQ(stored("PlayDays", StoreCategory::Statistics), "1");
    EXPECT_FALSE(stored("CurrentVersion", StoreCategory::Statistics).empty());
    const std::string loginTime = stored("loginTime", StoreCategory::AccountDates);
    EXPECT_FALSE(loginTime.empty());
    EXPECT_NE(loginTime, "1,1,1,0,0,0");
    EXPECT_NE(player.GetThemeData(5), nullptr); // the battle pass theme
    EXPECT_NE(player.GetThemeData(6), nullptr); // the spin theme
    engine::Debug::SetLogEnabled(true);
}

TEST(GameMainSoundTest, OnlyAStoredOneMeansOn) {
    using Volumes = std::vector<std::pair<std::string, float>>;
    // The first argument drives bg and the second both UI and Hit. The value is compared with 1
    // rather than tested for non-zero, so a stored 2 is silent.
    EXPECT_EQ(UI::SettingUI::ChannelVolumes(0, 1), (Volumes{{"bg", 0.0f}, {"UI", 1.0f}, {"Hit", 1.0f}}));
    EXPECT_EQ(UI::SettingUI::ChannelVolumes(1, 2), (Volumes{{"bg", 1.0f}, {"UI", 0.0f}, {"Hit", 0.0f}}));
    EXPECT_EQ(UI::SettingUI::ChannelVolumes(2, 0), (Volumes{{"bg", 0.0f}, {"UI", 0.0f}, {"Hit", 0.0f}}));
}

TEST_F(GameMainTest, SecondPlayerMgrLogsRepeatAndBecomesTheInstance) {
    Boot(false);
    // Constructing a second module is reported as an error but not refused: the newest object
    // replaces the registered one as the instance.
    PlayerMgr second;
    EXPECT_EQ(PlayerMgr::Instance(), &second);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "Game.PlayerMgr repeat s_singleton error!"));
}

TEST_F(GameMainTest, PauseModes) {
    Boot(false);
    GameMain& boot = *GameMain::singleton();
    boot.SetIsPause(true);
    boot.SetIsPause(true);
    // Direct mode does not add pauses up: two pauses still count 1, so the single release below
    // resumes the game.
    EXPECT_EQ(boot.pauseCount, 1); // Direct
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    boot.SetIsPause(false);
    EXPECT_FALSE(boot.IsPause());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    boot.SetPauseType(GameMain::PauseMode::Accumulated, false);
    struct Step {
        bool pause;
        int count;
        float timeScale;
    };
    // Time stands still only while the count is above zero. The count may go below zero: the
    // surplus release gives -1, and the next pause merely brings it back to 0, so time keeps
    // running.
    const Step steps[] = {{true, 1, 0.0f},  {true, 2, 0.0f},   {false, 1, 0.0f},
                          {false, 0, 1.0f}, {false, -1, 1.0f}, {true, 0, 1.0f}};
    for (const Step& step : steps) {
        boot.SetIsPause(step.pause);
        EXPECT_EQ(boot.pauseCount, step.count);
        EXPECT_EQ(engine::Time::timeScale(), step.timeScale);
    }
    // Changing the type sets the count afresh from the flag, here from 0 to 1, instead of adding
    // to the accumulated value.
    boot.SetPauseType(GameMain::PauseMode::Direct, true);
    EXPECT_EQ(boot.pauseCount, 1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    boot.SetPauseType(GameMain::PauseMode::Direct, false);
}

TEST_F(GameMainTest, HideSwitchUIHidesOnlyActiveOverlays) {
    Boot(false);
    GameMain& boot = *GameMain::singleton();
    // Hiding overlays that were never shown has to leave them inactive, without starting anything.
    boot.HideSwitchUI();
    EXPECT_FALSE(boot.switchUI->gameObject()->activeSelf());
    EXPECT_FALSE(boot.themeSwitchUI->gameObject()->activeSelf());

    bool covered = false;
    // The callback writes to a local by reference, so it has to run before this test returns; the
    // second stepped below lets it.
    boot.ShowSwitchUI([&] { covered = true; });
    boot.ShowThemeSwitchUI(4, nullptr);
    EXPECT_FALSE(covered) << "the curtain covers the screen at the end of its closing animation";
    engine.StepSeconds(1.0);
    EXPECT_TRUE(covered);
    EXPECT_TRUE(boot.switchUI->gameObject()->activeSelf());
    EXPECT_TRUE(boot.themeSwitchUI->gameObject()->activeSelf());
    boot.HideSwitchUI();
    engine.StepSeconds(1.0);
    // A hidden overlay is inactive (or closed for good by its window).
    EXPECT_TRUE(!boot.switchUI || !boot.switchUI->gameObject()->activeSelf());
    EXPECT_TRUE(!boot.themeSwitchUI || !boot.themeSwitchUI->gameObject()->activeSelf());
}

TEST_F(GameMainTest, QuitClearsEveryModuleAndTheRegistry) {
    Boot(false);
    engine::Engine::NotifyQuit();
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "exit"));
    EXPECT_EQ(PlayerMgr::Instance(), nullptr);
    EXPECT_EQ(UIMgr::Instance(), nullptr);
    EXPECT_EQ(SceneLoadMgr::Instance(), nullptr);
    EXPECT_EQ(TableMgr::Instance(), nullptr);
    EXPECT_EQ(ModuleRegistry::Instance(), nullptr);
    EXPECT_EQ(GameMain::singleton(), nullptr);
    // One more frame runs after the quit, with the instances gone, to show that nothing left in
    // the engine still relies on them.
    engine.Step(1);
}

} // namespace Game::Testing
