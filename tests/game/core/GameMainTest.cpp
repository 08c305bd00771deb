/*
 * Boots the game's main object through a shared fixture and checks module registration, start-up
 * order, sound volumes, pausing, overlays and shutdown. Order is read from a list of recorded
 * calls such as "PlayerMgr.Init", which the tests filter by ending or search by index. Booting
 * registers the modules, InitData initialises them, and from then on they are ticked each frame.
 * Quitting clears the module instances and the registry.
 */
#include "BootFixture.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "game/collection/ThemeSwitchUI.h"
#include "game/content/ResPackageMgr.h"
#include "game/core/ModuleRegistry.h"
#include "game/net/NetReachabilityMgr.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/TypeName.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/SwitchUI.h"
#include "game/ui/UIMgr.h"

namespace Game::Testing {

using GameMainTest = BootFixture;

TEST_F(GameMainTest, RegistersThe33ModulesInOrder) {
    Boot(false);
    ModuleRegistry* registry = ModuleRegistry::Instance();
    // A fatal check, because the registry is dereferenced right after it.
    ASSERT_NE(registry, nullptr);
    std::vector<std::string> names;
    // typeid on the dereferenced module gives its actual class rather than the base type. The list
    // is compared as a whole, so adding, removing or moving a module means changing the expected
    // names too.
    for (const auto& module : registry->Modules())
        names.push_back(TypeName::Simple(typeid(*module)));
    const std::vector<std::string> expected = {
        "ResLoadMgr",        "ResourceLoader",   "UserDataManager",     "ResPackageMgr",    "SceneLoadMgr",
        "TableMgr",          "GuideMgr",         "UIMgr",               "PlayerMgr",        "LocalizationMgr",
        "StoryDialogueMgr",  "CardBoxMgr",       "RedTipsMgr",          "AnalyticsMgr",     "AdsMgr",
        "PayMgr",            "NetReachabilityMgr", "ServerTimeMgr",     "TaskMgr",          "LimitedSaleMgr",
        "PowerMgr",          "RankingMgr",       "SensitiveWordFilter", "BattlePassMgr",    "GiftPackMgr",
        "AttributionMgr",    "AdsConditionMgr",  "InboxMgr",            "AvatarShopModule", "CheckInModule",
        "ActivityMgr",       "DailyAdSetMgr",    "AdStrategyModule"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "GetDevicePerformanceLevel "));
}

TEST_F(GameMainTest, NoModuleTicksBeforeInitDataThenInitAndTickOrder) {
    Boot(false);
    engine.Step(5);
    // Modules are registered but not initialised at this point, so frames must pass them by.
    EXPECT_TRUE(CallsEndingWith(".Tick").empty());
    EXPECT_TRUE(CallsEndingWith(".Init").empty());

    GameMain::singleton()->InitData();
    // The order of initialisation differs from the order of registration, and fewer modules take
    // part, so the two lists have to be kept apart.
    EXPECT_EQ(CallsEndingWith(".Init"),
              (std::vector<std::string>{"PlayerMgr.Init", "ActivityMgr.Init", "NetReachabilityMgr.Init",
                                        "ServerTimeMgr.Init", "GiftPackMgr.Init", "CardBoxMgr.Init",
                                        "LimitedSaleMgr.Init", "PowerMgr.Init", "TaskMgr.Init", "RankingMgr.Init",
                                        "RedTipsMgr.Init", "AdsConditionMgr.Init", "AdStrategyModule.Init",
                                        "InboxMgr.Init", "AvatarShopModule.Init", "CheckInModule.Init",
                                        "DailyAdSetMgr.Init"}));
    EXPECT_EQ(NetReachabilityMgr::Instance()->pollInterval, 1.0f);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "game init end"));
    // The SDK step must come after the last module's Init.
    EXPECT_LT(IndexOf("DailyAdSetMgr.Init"), IndexOf("SdkIntegrateManager.Initialize"));
    EXPECT_TRUE(GameMain::singleton()->isInitialised);

    // Drops the calls recorded so far, so that the ticks below come from a single frame.
    PlaceholderCalls::calls().clear();
    engine.Step(1);
    // The window manager ticks first; once it is no stand-in it records nothing here.
    std::vector<std::string> ticks = CallsEndingWith(".Tick");
    if (!ticks.empty() && ticks.front() == "UIMgr.Tick")
        ticks.erase(ticks.begin());
    EXPECT_EQ(ticks, (std::vector<std::string>{"PlayerMgr.Tick", "ServerTimeMgr.Tick", "GiftPackMgr.Tick",
                                               "NetReachabilityMgr.Tick", "GuideMgr.Tick"}));
}

TEST_F(GameMainTest, StartGameRunsStartUpStepsAndLogsInWhenNoLocalSaveIsImported) {
    // Music off and sound on must reach the mixer as volume 0 for "bg" and 1 for "UI" and "Hit",
    // checked at the end of this test.
    engine::PlayerPrefs::SetInt("Music", 0);
    engine::PlayerPrefs::SetInt("Sound", 1);
    Boot(true);
    // Starting the game turns logging off, so this test cannot look for log lines afterwards.
    EXPECT_FALSE(engine::Debug::logEnabled());
    EXPECT_EQ(ResPackageMgr::Instance()->currentPackageName, "InitialResScene"); // table package, then home entry
    EXPECT_NE(TableMgr::Instance()->themeTable.GetItemByID(1), nullptr);
    const std::vector<std::string> startUp = {"UserDataManager.Init", "LocalSave.Init",
                                              "PlayerMgr.ImportLocalSave", "UserDataManager.Login",
                                              "PlayerMgr.Init"};
    // Compares neighbours in the list, so other calls may come in between as long as these five
    // keep their order.
    for (std::size_t i = 1; i < startUp.size(); ++i)
        EXPECT_LT(IndexOf(startUp[i - 1]), IndexOf(startUp[i])) << startUp[i];
    SoundEffectManager* sounds = SoundEffectManager::Instance();
    EXPECT_EQ(sounds->Item("bg").sourceTemplate->volume, 0.0f);
    EXPECT_EQ(sounds->Item("UI").sourceTemplate->volume, 1.0f);
    EXPECT_EQ(sounds->Item("Hit").sourceTemplate->volume, 1.0f);
    // The log switch is static and would otherwise stay off for the tests that follow.
    engine::Debug::SetLogEnabled(true);
}

// Needs no boot, since the volumes are computed from the two stored numbers alone. The first
// number drives "bg", the second both "UI" and "Hit".
TEST(GameMainSoundTest, OnlyAStoredOneMeansOn) {
    using Volumes = std::vector<std::pair<std::string, float>>;
    EXPECT_EQ(GameMain::ChannelVolumes(0, 1), (Volumes{{"bg", 0.0f}, {"UI", 1.0f}, {"Hit", 1.0f}}));
    // A stored 2 counts as off, just like 0.
    EXPECT_EQ(GameMain::ChannelVolumes(1, 2), (Volumes{{"bg", 1.0f}, {"UI", 0.0f}, {"Hit", 0.0f}}));
    EXPECT_EQ(GameMain::ChannelVolumes(2, 0), (Volumes{{"bg", 0.0f}, {"UI", 0.0f}, {"Hit", 0.0f}}));
}

TEST_F(GameMainTest, SecondPlayerMgrLogsRepeatAndBecomesTheInstance) {
    Boot(false);
    // Building a second manager logs an error but still replaces the first as the instance.
    PlayerMgr second;
    EXPECT_EQ(PlayerMgr::Instance(), &second);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "Game.PlayerMgr repeat s_singleton error!"));
}

TEST_F(GameMainTest, PauseModes) {
    Boot(false);
    GameMain& boot = *GameMain::singleton();
    boot.SetIsPause(true);
    boot.SetIsPause(true);
    // In Direct mode the count is set rather than added to, so two pauses still give 1 and a
    // single resume is enough.
    EXPECT_EQ(boot.pauseCount, 1); // Direct
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    boot.SetIsPause(false);
    EXPECT_FALSE(boot.IsPause());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // From here each pause adds one and each resume takes one away, starting from 0.
    boot.SetPauseType(GameMain::PauseMode::Accumulated, false);
    struct Step {
        bool pause;
        int count;
        float timeScale;
    };
    // Time stands still while the count is above zero. One resume too many takes it to -1, so the
    // next pause just brings it back to 0 and time keeps running.
    const Step steps[] = {{true, 1, 0.0f}, {true, 2, 0.0f}, {false, 1, 0.0f},
                          {false, 0, 1.0f}, {false, -1, 1.0f}, {true, 0, 1.0f}};
    for (const Step& step : steps) {
        boot.SetIsPause(step.pause);
        EXPECT_EQ(boot.pauseCount, step.count);
        EXPECT_EQ(engine::Time::timeScale(), step.timeScale);
    }
    // Switching mode sets the count afresh from the flag, whatever balance the other mode left
    // behind.
    boot.SetPauseType(GameMain::PauseMode::Direct, true);
    EXPECT_EQ(boot.pauseCount, 1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Time scale is static engine state, so the test ends unpaused.
    boot.SetPauseType(GameMain::PauseMode::Direct, false);
}

TEST_F(GameMainTest, HideSwitchUIHidesOnlyActiveOverlays) {
    Boot(false);
    GameMain& boot = *GameMain::singleton();
    // Hiding with both overlays inactive must be harmless and leave them inactive.
    boot.HideSwitchUI();
    EXPECT_FALSE(boot.switchUI->gameObject()->activeSelf());
    EXPECT_FALSE(boot.themeSwitchUI->gameObject()->activeSelf());

    bool covered = false;
    boot.ShowSwitchUI([&] { covered = true; });
    boot.ShowThemeSwitchUI(4, nullptr);
    // No frame has been stepped since the call, so the callback ran right inside it.
    EXPECT_TRUE(covered);
    EXPECT_TRUE(boot.switchUI->gameObject()->activeSelf());
    EXPECT_EQ(boot.themeSwitchUI->shownThemeId, 4);
    EXPECT_TRUE(boot.themeSwitchUI->gameObject()->activeSelf());
    boot.HideSwitchUI();
    // The overlays get a second of frames to finish closing before they are checked.
    engine.StepSeconds(1.0);
    // A hidden overlay is inactive (or closed for good by its window).
    EXPECT_TRUE(!boot.switchUI || !boot.switchUI->gameObject()->activeSelf());
    EXPECT_TRUE(!boot.themeSwitchUI || !boot.themeSwitchUI->gameObject()->activeSelf());
}

TEST_F(GameMainTest, QuitClearsEveryModuleAndTheRegistry) {
    Boot(false);
    // Raises the quit notice without ending the process, so the static instances can be inspected
    // afterwards.
    engine::Engine::NotifyQuit();
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "exit"));
    EXPECT_EQ(PlayerMgr::Instance(), nullptr);
    EXPECT_EQ(UIMgr::Instance(), nullptr);
    EXPECT_EQ(SceneLoadMgr::Instance(), nullptr);
    EXPECT_EQ(TableMgr::Instance(), nullptr);
    EXPECT_EQ(ModuleRegistry::Instance(), nullptr);
    EXPECT_EQ(GameMain::singleton(), nullptr);
    // One more frame must run without trouble although the modules and the registry are gone.
    engine.Step(1);
}

} // namespace Game::Testing
