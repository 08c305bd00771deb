/*
 * Drives SceneLoadMgr through whole scene switches in a booted game and checks the order of hooks,
 * scenes and releases. A switch first shows a loading scene, runs the new logic's load hooks
 * there, waits for the loading screen, then loads the target and starts ticking the logic.
 * SetLogic hands over the logic before SwitchScene starts the routine, which moves on just as the
 * tests step the engine. Two shared lists, the hook trace and the loaded scene names, show what
 * happened in which order.
 */
#include "boot/BootFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TextAsset.h"
#include "game/content/ResLoadMgr.h"
#include "game/content/ResPackageMgr.h"
#include "game/content/ResourceMgr.h"
#include "game/core/SceneLoadMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/MainLogicScene.h"

#include <algorithm>
#include <memory>

namespace Game::Testing {

namespace {

// At namespace scope because the scene-loaded callback captures nothing.
std::vector<std::string> loadedScenes;

// Records its hooks with the active scene at the time.
class TracingLogic : public LogicSceneBase {
public:
    explicit TracingLogic(std::string name) : name_(std::move(name)) {}
    void Release() override {
        // The base runs first, so the entry stands for a finished release.
        LogicSceneBase::Release();
        Record("Release");
    }
    void OnLoadBegin() override { Record("OnLoadBegin"); }
    void PrepareLoad() override { Record("PrepareLoad"); }
    void OnSceneLoaded() override {
        LogicSceneBase::OnSceneLoaded();
        Record("OnSceneLoaded");
    }
    void Tick() override { ++ticks; }

    // Shared by all instances so that the hooks of the old and the new logic form one sequence,
    // and so that entries outlive a logic that has been released.
    static inline std::vector<std::string> trace;
    int ticks = 0;

private:
    void Record(const std::string& hook) {
        // There may be no active scene, in which case the name after the @ stays empty.
        engine::Scene* active = engine::SceneManager::GetActiveScene();
        trace.push_back(name_ + "." + hook + "@" + (active ? active->name() : ""));
    }
    std::string name_;
};

} // namespace

class SceneLoadMgrTest : public BootFixture {
protected:
    void SetUp() override {
        Boot(false);
        GameMain::singleton()->InitData();
        // Both lists are cleared and the callback is added after booting, so scenes loaded while
        // booting don't count.
        TracingLogic::trace.clear();
        loadedScenes.clear();
        engine::SceneManager::AddSceneLoaded(
            [](engine::Scene& scene, engine::LoadSceneMode) { loadedScenes.push_back(scene.name()); });
    }
    SceneLoadMgr& scenes() { return *SceneLoadMgr::Instance(); }
    std::string ActiveScene() { return engine::SceneManager::GetActiveScene()->name(); }
    // Three seconds cover the loading screen's 2 second hold and the loads around it.
    void RunSwitch() { engine.StepSeconds(3.0); }
};

TEST_F(SceneLoadMgrTest, SwitchReleasesOldLogicBeforeLoadingAndWaitsForTheLoadingScreen) {
    auto* first = new TracingLogic("A");
    scenes().SetLogic(std::unique_ptr<LogicSceneBase>(first));
    scenes().SwitchScene("LoadingScene", "HomeScene", true);
    RunSwitch();
    auto* second = new TracingLogic("B");
    scenes().SetLogic(std::unique_ptr<LogicSceneBase>(second));
    scenes().SwitchScene("LoadingScene", "ScenePexo", true);
    engine.StepSeconds(1.5);
    // The loading screen holds the switch for its 2 seconds.
    EXPECT_EQ(TracingLogic::trace.back(), "A.Release@HomeScene");
    RunSwitch();
    // The name after the @ tells where a hook ran: the load hooks in the loading scene,
    // OnSceneLoaded in the target, and the old logic's release while its own scene was still
    // active.
    EXPECT_EQ(TracingLogic::trace, (std::vector<std::string>{"A.OnLoadBegin@LoadingScene", "A.PrepareLoad@LoadingScene",
                                                             "A.OnSceneLoaded@HomeScene", "A.Release@HomeScene",
                                                             "B.OnLoadBegin@LoadingScene", "B.PrepareLoad@LoadingScene",
                                                             "B.OnSceneLoaded@ScenePexo"}));
    EXPECT_FALSE(scenes().IsSwitching());
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "catch scene end!use "));
}

TEST_F(SceneLoadMgrTest, LogicIsTickedOnlyOnceItsSceneHasLoaded) {
    // The manager takes ownership; the raw pointer is kept to read the counter and is valid while
    // this logic stays the current one.
    auto* logic = new TracingLogic("A");
    scenes().SetLogic(std::unique_ptr<LogicSceneBase>(logic));
    scenes().SwitchScene("LoadingScene", "HomeScene", true);
    // One second falls inside the loading screen's hold, so the target can't have loaded yet.
    engine.StepSeconds(1.0);
    EXPECT_TRUE(logic->IsStopped());
    EXPECT_EQ(logic->ticks, 0);
    RunSwitch();
    EXPECT_FALSE(logic->IsStopped());
    EXPECT_GT(logic->ticks, 0);
}

TEST_F(SceneLoadMgrTest, HomeFromUpdateSkipsClearingOtherSwitchesClear) {
    ResourceMgr& resources = *ResourceMgr::Instance();
    // Gives the two switches an asset to keep or to release.
    ASSERT_NE(resources.LoadAsset<engine::TextAsset>("Table/Theme"), nullptr);
    // The last argument marks the entry as coming from the update, and the loaded table survives
    // this switch.
    scenes().EnterHomeScene(0, nullptr, true);
    RunSwitch();
    EXPECT_EQ(ActiveScene(), "HomeScene");
    const auto held = resources.HeldAssets(); // the table, and what the main screen holds
    EXPECT_TRUE(
        std::any_of(held.begin(), held.end(), [](const auto& asset) { return asset->Path() == "Table/Theme"; }));
    EXPECT_NE(dynamic_cast<MainLogicScene*>(scenes().CurrentLogic()), nullptr);
    EXPECT_FALSE(scenes().CurrentLogic()->IsStopped());

    scenes().EnterBuildStage(7);
    RunSwitch();
    EXPECT_EQ(ActiveScene(), "ScenePexo");
    // The switch released what the home scene held (the build scene's music loads afresh).
    EXPECT_EQ(resources.FindAsset("Table/Theme", AssetType::Of<engine::TextAsset>()), nullptr);
    // Both managers must have let go of the table; a reference left in either would keep it
    // findable.
    EXPECT_EQ(ResLoadMgr::Instance()->Find("Table/Theme", AssetType::Of<engine::TextAsset>()), nullptr);
}

TEST_F(SceneLoadMgrTest, TwoEntersInOneFrameLoadOnlyTheSecondTarget) {
    scenes().EnterBuildStage(7);
    // Called before any engine step, so the first routine has had no chance to reach the load of
    // its own target.
    scenes().EnterFinishScene(7);
    RunSwitch();
    EXPECT_EQ(ActiveScene(), "ScenePexoFinish");
    EXPECT_EQ(std::count(loadedScenes.begin(), loadedScenes.end(), "ScenePexo"), 0);
    // The first routine's loading-scene load had started; started loads are not cancelled.
    EXPECT_EQ(std::count(loadedScenes.begin(), loadedScenes.end(), "ScenePexoFinish"), 1);
}

TEST_F(SceneLoadMgrTest, ThemeSceneNameCarriesTheIdAndAMissingRowStartsNoSwitch) {
    TableMgr& tables = *TableMgr::Instance();
    // The theme's row is looked up in the tables, so they must be loaded before entering it.
    tables.LoadTables(tables.GetTableList());
    scenes().EnterThemeScene(3, nullptr);
    RunSwitch();
    EXPECT_EQ(ActiveScene(), "ThemeScene3");
    // Entering the theme also switches the current resource package.
    EXPECT_EQ(ResPackageMgr::Instance()->currentPackageName, "Chapter2");

    // There is no row for 999, so the enter ends before a switch begins.
    scenes().EnterThemeScene(999, nullptr);
    EXPECT_FALSE(scenes().IsSwitching());
    RunSwitch();
    EXPECT_EQ(ActiveScene(), "ThemeScene3");
    ASSERT_NE(scenes().CurrentLogic(), nullptr);
    // Theme scene 3 stays active, but the current logic is stopped, so it gets no ticks although
    // its scene is on screen.
    EXPECT_TRUE(scenes().CurrentLogic()->IsStopped());
}

TEST_F(SceneLoadMgrTest, SendEventWithoutLogicDoesNothingAndReachesTheCurrentLogic) {
    // With no logic set, the call must simply return.
    scenes().SendEvent(5);
    struct EventLogic : LogicSceneBase {
        void OnEvent(int id) override { received = id; }
        int received = 0;
    };
    auto* logic = new EventLogic();
    scenes().SetLogic(std::unique_ptr<LogicSceneBase>(logic));
    scenes().SendEvent(5);
    EXPECT_EQ(logic->received, 5);
}

TEST_F(SceneLoadMgrTest, LoadingSceneWithoutLoadingScreenDoesNotHoldTheSwitch) {
    // A scene with nothing in it, so the switch finds no loading screen to wait for.
    engine::SceneManager::Register("BareLoading", [](engine::Scene&) {});
    scenes().SetLogic(std::make_unique<TracingLogic>("A"));
    scenes().SwitchScene("BareLoading", "HomeScene", true);
    // Ten frames suffice because no hold delays the load of the target.
    engine.Step(10);
    EXPECT_EQ(ActiveScene(), "HomeScene");
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Warning, "LoadingUI not found"));
}

TEST_F(SceneLoadMgrTest, ReplacingTheLogicMidSwitchStopsTheSwitch) {
    scenes().SetLogic(std::make_unique<TracingLogic>("A"));
    scenes().SwitchScene("LoadingScene", "HomeScene", true);
    // Long enough to get into the loading scene but well inside its hold, so the target load
    // hasn't started.
    engine.StepSeconds(0.5);
    scenes().SetLogic(std::make_unique<TracingLogic>("B"));
    EXPECT_FALSE(scenes().IsSwitching());
    RunSwitch();
    // The stopped routine neither loads the target nor goes back, so the game stays in the loading
    // scene until another switch is started.
    EXPECT_EQ(ActiveScene(), "LoadingScene");
}

} // namespace Game::Testing
