/*
 * Boots the game to its home scene and drives two windows there: the one that resumes or drops a
 * saved build, and the one shown when a part of a model is finished. A test writes the model's
 * StageData, opens the window through UIMgr and steps frames, then checks whether the window is
 * still open, what was stored and which scene logic runs. Ad outcomes come from a scripted
 * service, which must be set up before the window opens. Player data, preferences and the store
 * are shared singletons, so the looped test sets them again for each case.
 */
#include "tests/game/core/boot/BootFixture.h"

#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsMgr.h"
#include "game/build/BuildSceneState.h"
#include "game/build/ModelPartFinishUI.h"
#include "game/build/RestoreStageUI.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/window/UIMgr.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/MainLogicScene.h"
#include "tests/game/AdsScript.h"

namespace Game::Testing {
namespace {

constexpr int kModel = 1001; // two parts

// The game booted to its home scene with a new player.
class BuildWindowsTest : public BootFixture {
protected:
    // Booting takes many frames, so the wait ends only once the player data and the home logic
    // exist. A fatal failure here makes gtest skip the test body, which would otherwise use them
    // too early.
    void SetUp() override {
        engine::Screen::SetResolution(1080, 1920, false);
        Boot(true);
        ASSERT_TRUE(RunUntil([] { return AtHome(); }, 20.0)) << "the game did not reach its home scene";
    }

    // The initialised check comes before PlayerMgr is used, because its instance is dereferenced
    // without a null test. A running scene switch counts as not home.
    static bool AtHome() {
        SceneLoadMgr* scenes = SceneLoadMgr::Instance();
        return GameMain::singleton() && GameMain::singleton()->isInitialised && scenes && !scenes->IsSwitching() &&
               dynamic_cast<MainLogicScene*>(scenes->CurrentLogic()) && PlayerMgr::Instance()->GetPlayerData();
    }
    // Tests the condition before stepping, so one that already holds costs no frame. The limit
    // counts frames at 60 a second: 10.0 allows 600 steps, and the last check covers the final
    // one.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            engine.Step();
        }
        return done();
    }
    static PlayerMgr& Player() { return *PlayerMgr::Instance(); }
    // Returns the model's record and makes one if there is none, so repeated calls for the same id
    // set further fields of one record. The player data must be loaded.
    static StageData& Stage(int modelId) {
        auto& stages = Player().GetPlayerData()->stageDatas;
        auto& stage = stages[modelId];
        if (!stage) stage = std::make_unique<StageData>();
        stage->modelID = modelId;
        return *stage;
    }
    static bool IsOpen(const std::string& name) { return UIMgr::Instance()->FindEntry(name) != nullptr; }
    static const Model_TableItem* ModelRow(int id) { return TableMgr::Instance()->modelTable.GetItemByID(id); }
    // Compares whole log lines, so a click with another type or state is not counted.
    static int ClickCount(int type) {
        return static_cast<int>(
            std::count(CallLog::calls().begin(), CallLog::calls().end(),
                       "AnalyticsMgr.ReportEvent brick_click type=" + std::to_string(type) + " state=2"));
    }
};

TEST_F(BuildWindowsTest, RestoreClosesAtOnceWithoutSavedProgress) {
    // Zero maxWaves stands for no saved progress, so the window has nothing to offer.
    Stage(kModel).maxWaves = 0;
    UIMgr::Instance()->Open("RestoreStageUI", kModel);
    engine.Step(2);
    EXPECT_FALSE(IsOpen("RestoreStageUI"));
}

TEST_F(BuildWindowsTest, GiveUpClearsTheSavedStepsAndCloses) {
    Stage(kModel).maxWaves = 5;
    Stage(kModel).finishWaves = 3;
    UIMgr::Instance()->Open("RestoreStageUI", kModel);
    engine.Step(2);
    ASSERT_TRUE(IsOpen("RestoreStageUI"));
    ASSERT_TRUE(engine::ui::EventSystem::current().ClickPath("RestoreStageUI(Clone)/Panel/CancelButton"));
    engine.Step(2);
    EXPECT_FALSE(IsOpen("RestoreStageUI"));
    // Both counters started above zero (5 and 3), so the zeros prove that the button cleared them.
    EXPECT_EQ(Player().GetStageData(kModel)->maxWaves, 0);
    EXPECT_EQ(Player().GetStageData(kModel)->finishWaves, 0);
    EXPECT_EQ(ClickCount(16), 1);
}

TEST_F(BuildWindowsTest, RestoreEntersTheBuildOfTheCurrentSetsModel) {
    // The model comes from the player's current set rather than kModel, so the saved progress, the
    // window and the expected build scene all name the same model.
    const int model = TableMgr::Instance()->setTable.GetItemByID(Player().GetPlayerData()->curSetID)->model;
    Stage(model).maxWaves = 2;
    UIMgr::Instance()->Open("RestoreStageUI", model);
    engine.Step(2);
    ASSERT_TRUE(engine::ui::EventSystem::current().ClickPath("RestoreStageUI(Clone)/Panel/OkButton"));
    EXPECT_EQ(ClickCount(15), 1);
    ASSERT_TRUE(RunUntil(
        [model] {
            auto* build = dynamic_cast<BuildSceneState*>(SceneLoadMgr::Instance()->CurrentLogic());
            return build && build->modelId == model;
        },
        10.0));
    EXPECT_FALSE(IsOpen("RestoreStageUI"));
}

TEST_F(BuildWindowsTest, RestoreStaysHomeWhenTheCurrentSetHasNoModel) {
    Stage(kModel).maxWaves = 2;
    UIMgr::Instance()->Open("RestoreStageUI", kModel);
    engine.Step(2);
    // The set changes after the window has opened, so the OK button meets a set id with no model.
    Player().GetPlayerData()->curSetID = 999999;
    ASSERT_TRUE(engine::ui::EventSystem::current().ClickPath("RestoreStageUI(Clone)/Panel/OkButton"));
    // A fixed wait is needed because AtHome may already hold, and RunUntil would then return
    // before a wrong scene switch could begin.
    engine.StepSeconds(2.0);
    EXPECT_FALSE(IsOpen("RestoreStageUI"));
    EXPECT_TRUE(AtHome());
}

TEST_F(BuildWindowsTest, PartFinishShowsThePartJustFinishedOfTheModelsParts) {
    Stage(kModel).stageID = 1;
    Testing::ScriptedAd& service = Testing::AdsScript::ConnectScripted();
    Testing::AdsScript::AllowInterstitials(*UserDataManager::Instance());
    service.interstitialReady = true;
    service.interstitialEvents = {Testing::AdEvent::InterstitialOpening}; // the ad never closes
    auto* window = dynamic_cast<UI::ModelPartFinishUI*>(UIMgr::Instance()->Open("ModelPartFinishUI", ModelRow(kModel)));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->titleTxt->text(), "1/2");
    EXPECT_EQ(window->finishedPart(), 1);
    // Read after the window opens, so the check below proves that the count rises during the wait,
    // not on opening.
    const int before =
        UserDataManager::Instance()->GetStatInt(StatKey::DayPartFinish, 0, false, StoreCategory::Statistics);
    engine.StepSeconds(1.2);
    EXPECT_EQ(UserDataManager::Instance()->GetStatInt(StatKey::DayPartFinish, 0, false, StoreCategory::Statistics),
              before + 1);
    EXPECT_TRUE(IsOpen("ModelPartFinishUI")); // waits for a final result
}

TEST_F(BuildWindowsTest, PartFinishLeavesOnceForEachFinalAdResult) {
    using Testing::AdEvent;
    enum class Setup {
        Allowed,
        RulesRefuse,
        Offline,
        VideoFallback
    };
    struct Case {
        const char* name;
        Setup setup;
        std::vector<AdEvent> events; // reported after the show
        bool leaves;
    } cases[] = {
        {"the rules allow no ad", Setup::RulesRefuse, {}, true},
        {"no network", Setup::Offline, {}, true},
        {"an interstitial shown, then closed",
         Setup::Allowed,
         {AdEvent::InterstitialOpening, AdEvent::InterstitialClosed},
         true},
        {"an interstitial still showing",
         Setup::Allowed,
         {AdEvent::InterstitialOpening, AdEvent::InterstitialClick},
         false},
        {"a fallback video watched, then closed",
         Setup::VideoFallback,
         {AdEvent::RewardOpening, AdEvent::Rewarded, AdEvent::RewardClosed},
         true},
        {"an interstitial that failed to show", Setup::Allowed, {AdEvent::InterstitialShowFailed}, true},
        {"a fallback video still showing", Setup::VideoFallback, {AdEvent::RewardOpening}, false},
    };
    Testing::ScriptedAd& service = Testing::AdsScript::ConnectScripted();
    UserDataManager& store = *UserDataManager::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case may have left through a scene switch, which must end before the next
        // window opens.
        ASSERT_TRUE(RunUntil([] { return AtHome(); }, 10.0));
        Stage(kModel).stageID = 2;
        // The store lives on between cases and this resets just one key. RulesRefuse stands first
        // in the table, before AllowInterstitials has run in this test.
        store.SetInt(AdsConditionMgr::kActiveShowAdChoiceKey, 0, false, StoreCategory::CheckInAndMovedKeys);
        if (c.setup != Setup::RulesRefuse) Testing::AdsScript::AllowInterstitials(store);
        // Set in every pass, so the offline case does not carry over into the next one.
        engine::Application::SetInternetReachability(c.setup == Setup::Offline
                                                         ? engine::NetworkReachability::NotReachable
                                                         : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The fallback video: the install's row replaces by rewarded videos, and only a video is ready.
        const bool video = c.setup == Setup::VideoFallback;
        engine::PlayerPrefs::SetString("af_media_source", video ? "organic" : "0");
        engine::PlayerPrefs::SetString("af_campaign", video ? "summer" : "0");
        // Exactly one kind of ad is ready. An interstitial is ready even when the rules or the
        // network forbid it, so a missing ad cannot explain why those cases leave.
        service.interstitialReady = !video;
        service.rewardedReady = video;
        service.interstitialEvents = service.rewardedEvents = c.events;
        auto* window =
            dynamic_cast<UI::ModelPartFinishUI*>(UIMgr::Instance()->Open("ModelPartFinishUI", ModelRow(kModel)));
        ASSERT_NE(window, nullptr);
        int closeActions = 0;
        // Hooked up before the first frame after opening, so an early close is counted too.
        window->OnCloseAction = [&closeActions] { ++closeActions; };
        engine.StepSeconds(3.0);
        // Counting catches a second leave: Rewarded followed by RewardClosed must still give 1.
        EXPECT_EQ(closeActions, c.leaves ? 1 : 0);
        EXPECT_EQ(IsOpen("ModelPartFinishUI"), !c.leaves);
        // A window still waiting for its ad is closed by hand, so the next case opens a fresh one.
        if (!c.leaves) {
            UIMgr::Instance()->Close("ModelPartFinishUI");
            continue;
        }
        ASSERT_TRUE(RunUntil([] { return AtHome(); }, 10.0));
        EXPECT_EQ(dynamic_cast<MainLogicScene*>(SceneLoadMgr::Instance()->CurrentLogic())->id, 2);
    }
}

TEST_F(BuildWindowsTest, PartFinishLeavesWithoutAnAdModule) {
    Stage(kModel).stageID = 1;
    AdsMgr* ads = AdsMgr::Instance();
    ads->ClearSingleton(); // the registry still holds it
    auto* window = dynamic_cast<UI::ModelPartFinishUI*>(UIMgr::Instance()->Open("ModelPartFinishUI", ModelRow(kModel)));
    ASSERT_NE(window, nullptr);
    int closeActions = 0;
    window->OnCloseAction = [&closeActions] { ++closeActions; };
    engine.StepSeconds(3.0);
    // No ad result is scripted here, yet the window must still leave, and just once.
    EXPECT_EQ(closeActions, 1);
    EXPECT_FALSE(IsOpen("ModelPartFinishUI"));
    (void)ads;
}

} // namespace
} // namespace Game::Testing
