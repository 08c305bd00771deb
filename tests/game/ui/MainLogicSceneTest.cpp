/*
 * Checks which pop-up, story or guide the home scene asks for on arrival, and where the chain of
 * steps stops. Each test prepares the save, enters home through the fixture and then reads the
 * recorded calls, the log or the open windows. The order matters: what the arrival should react to
 * must be set before EnterHome(). WentOn() takes the ad-choice call as the sign that nothing
 * earlier ended the chain.
 */
#include "game/ui/MainLogicScene.h"

#include "game/save/PlayerLvUpUI.h"
#include "tests/game/ui/HomeFixture.h"

#include <vector>

namespace Game::UI {
namespace {

class MainLogicSceneTest : public Testing::HomeFixture {
protected:
    // The story dialogues and guides asked for, in order.
    static std::vector<std::string> StoriesAndGuides() {
        std::vector<std::string> asked;
        for (const auto& call : CallLog::calls())
            if (call.starts_with("StoryDialogueMgr.ShowDialogue") || call.starts_with("GuideMgr.ShowGuide"))
                asked.push_back(call);
        return asked;
    }
    // Whether the chain went past the story step to the ad-choice step.
    static bool WentOn() { return IndexOf("AdsConditionMgr.GetIsShowAdChoiceUI") >= 0; }
};

TEST_F(MainLogicSceneTest, ArrivalOpensTheMainScreenAndRunsThePopUpChainInOrder) {
    EnterHome();
    ASSERT_NE(Main(), nullptr);
    EXPECT_EQ(CountCalls("StoryDialogueMgr.ShowDialogue(1)"), 1); // a new player, and the chain goes on
    const std::vector<std::string> order = {"AdsConditionMgr.GetIsShowAdChoiceUI", "InboxMgr.TryAutoPopInbox",
                                            "ActivityMgr.TryAutoPopupAny", "InboxMgr.RequestAllMessages(false)"};
    int last = IndexOf("StoryDialogueMgr.ShowDialogue(1)");
    for (const auto& step : order) {
        // A step that was not called has no index above the previous one, so this catches a
        // missing call as well as a wrong order.
        EXPECT_GT(IndexOf(step), last) << step;
        last = IndexOf(step);
    }
    EXPECT_EQ(CountCalls("GiftPackMgr.PopNextAutoUI"), 0); // not from the patch window
}

// Registering the features twice must not double the chain: a second copy of a step would show
// here as a count of 2.
TEST_F(MainLogicSceneTest, FeaturesRegisteredAgainRunEachArrivalStepOnce) {
    Testing::RegisterMainScreenFeatures(); // the modules started a second time
    EnterHome();
    for (const char* step :
         {"StoryDialogueMgr.ShowDialogue(1)", "InboxMgr.TryAutoPopInbox", "InboxMgr.RequestAllMessages(false)"})
        EXPECT_EQ(CountCalls(step), 1) << step;
}

// One save state and what arriving home with it must ask for. An expected list can be empty while
// the chain goes on, or filled while it stops, so both results are stated for each case.
struct StoryCase {
    const char* name;
    int partFinish;
    std::vector<ModuleId> modules;
    std::vector<int> finishedGuides;
    int openSets; // -1: as a new player has them
    std::vector<std::string> expected;
    bool chainGoesOn;
};

class StoryStepTest : public MainLogicSceneTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(StoryStepTest, ShowsTheDueStoryOrGuide) {
    const StoryCase& story = GetParam();
    SetPartFinish(story.partFinish);
    for (ModuleId id : story.modules) player->OpenModule(id);
    for (int guideId : story.finishedGuides) player->FinishGuide(guideId);
    // resize() keeps the sets already open and fills up with id 9000, so a case controls how many
    // sets are open rather than which ones; 0 empties the list.
    if (story.openSets >= 0) Data().openSets.resize(static_cast<std::size_t>(story.openSets), 9000);
    // Recording starts after the save is prepared, because the test is about what the arrival asks
    // for, not the setup.
    CallLog::StartRecording();
    EnterHome();
    EXPECT_EQ(StoriesAndGuides(), story.expected);
    EXPECT_EQ(WentOn(), story.chainGoesOn);
}

// Neighbouring cases differ in one condition where they can: with 2 finished parts, two open sets
// give dialogue 4 and three give nothing. Finishing guide 19 moves the Ranking and Vip save on
// from guide 19 to guide 28 with dialogue 18. Dialogue 1 is the one request here that lets the
// chain go on; the others end it at the story step.
INSTANTIATE_TEST_SUITE_P(
    Chain, StoryStepTest,
    ::testing::Values(
        StoryCase{"NewPlayer", 0, {}, {}, -1, {"StoryDialogueMgr.ShowDialogue(1)"}, true},
        StoryCase{"SecondSet", 2, {}, {}, 2, {"StoryDialogueMgr.ShowDialogue(4)"}, false},
        StoryCase{"ThreeSets", 2, {}, {}, 3, {}, true},
        StoryCase{"FirstPart", 1, {}, {}, 0, {"StoryDialogueMgr.ShowDialogue(3)"}, false},
        StoryCase{"FirstPartGuideDone", 1, {}, {3}, 0, {}, true},
        StoryCase{"Theme", 4, {ModuleId::Theme, ModuleId::Task}, {}, 0, {"StoryDialogueMgr.ShowDialogue(6)"}, false},
        StoryCase{"TaskAfterTheme",
                  4,
                  {ModuleId::Theme, ModuleId::Task},
                  {11},
                  0,
                  {"StoryDialogueMgr.ShowDialogue(11)"},
                  false},
        StoryCase{"SetSale", 5, {ModuleId::SetSale}, {}, 0, {"StoryDialogueMgr.ShowDialogue(12)"}, false},
        StoryCase{"RankingGuide", 5, {ModuleId::Ranking, ModuleId::Vip}, {}, 0, {"GuideMgr.ShowGuide(19)"}, false},
        StoryCase{"VipGuide",
                  5,
                  {ModuleId::Ranking, ModuleId::Vip},
                  {19},
                  0,
                  {"GuideMgr.ShowGuide(28)", "StoryDialogueMgr.ShowDialogue(18)"},
                  false},
        StoryCase{"DailyAdSetGuide", 5, {ModuleId::DailyAdSet}, {}, 0, {"GuideMgr.ShowGuide(33)"}, false},
        StoryCase{"AllDone", 5, {ModuleId::Theme}, {11}, 0, {}, true}),
    [](const ::testing::TestParamInfo<StoryCase>& info) { return std::string(info.param.name); });

TEST_F(MainLogicSceneTest, AnInterruptedBuildOfTheCurrentSetOffersToResumeFirst) {
    SetPartFinish(5);
    // Stage data is looked up by the set's model, not by the set id, so the model is fetched
    // first. The record (3, 7) comes back as 3 finished waves out of 7.
    const std::int32_t model = tables->setTable.GetItemByID(Data().curSetID)->model;
    player->EnterSet(Data().curSetID, -1);
    player->SaveStageRecord(3, 7);
    CallLog::StartRecording();
    EnterHome();
    EXPECT_TRUE(Asked("RestoreStageUI"));
    EXPECT_EQ(player->GetStageData(model)->maxWaves, 7);
    EXPECT_EQ(player->GetStageData(model)->finishWaves, 3);
    EXPECT_FALSE(WentOn());
}

TEST_F(MainLogicSceneTest, AStageRecordOfAnotherModelOffersNothing) {
    SetPartFinish(5);
    player->SetCurModelID(424242); // the record is written for this model
    player->SaveStageRecord(3, 7);
    EnterHome();
    EXPECT_FALSE(Asked("RestoreStageUI"));
    EXPECT_TRUE(WentOn());
}

TEST_F(MainLogicSceneTest, APendingLevelUpShowsTheLevelUpScreen) {
    SetPartFinish(5);
    Data().playerInfo.playerRewardLv = 2;
    EnterHome();
    EXPECT_NE(ui.FindWindow<PlayerLvUpUI>(), nullptr);
}

TEST_F(MainLogicSceneTest, EnergyShortOffersEnergyUnlessUnlimited) {
    SetPartFinish(5);
    player->OpenModule(ModuleId::Power);
    power->SetPower(10);
    player->SetEnergyShortPending(true);
    EnterHome();
    EXPECT_TRUE(Asked("PowerPopUI"));

    // The first offer is closed and the log cleared, so the last check sees only what the second
    // call asks for. TryShowAutoPopup() is called directly to run the chain again without a new
    // arrival.
    ui.CloseAll();
    Frames(1);
    engine.log().Clear();
    player->AddUnlimitedPowerMinutes(30);
    EXPECT_FALSE(scenes.CurrentLogic() == nullptr);
    EXPECT_FALSE(static_cast<MainLogicScene*>(scenes.CurrentLogic())->TryShowAutoPopup());
    EXPECT_FALSE(Asked("PowerPopUI"));
}

TEST_F(MainLogicSceneTest, ComingHomeAfterAPartRunsNoPopUpUntilTheRewardsEnd) {
    EnterHome(1);
    EXPECT_EQ(CountCalls("StoryDialogueMgr.ShowDialogue(1)"), 0);
    EXPECT_EQ(CountCalls("AdsConditionMgr.GetIsShowAdChoiceUI"), 0);
}

// No pending level is set here, so the level-up screen can only come from the window name in the
// argument.
TEST_F(MainLogicSceneTest, ANormalSwitchArgumentOpensItsWindowAndSkipsTheChain) {
    EnterHome(0, std::make_shared<SceneSwitchArgs>("PlayerLvUpUI", std::any(), ThemeSceneMode::Normal));
    EXPECT_NE(ui.FindWindow<PlayerLvUpUI>(), nullptr);
    EXPECT_EQ(CountCalls("AdsConditionMgr.GetIsShowAdChoiceUI"), 0);
}

TEST_F(MainLogicSceneTest, FromThePatchWindowTheGiftPacksPopHalfASecondLater) {
    SetPartFinish(5);
    EnterHome(0, nullptr, true);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "CheckShowGiftPackUi guideId:-1"));
    // At about 60 frames a second, 20 frames are 0.33 s, before the half second is up, and 40
    // frames are 0.67 s, after it.
    Frames(20);
    EXPECT_EQ(CountCalls("GiftPackMgr.PopNextAutoUI"), 0);
    Frames(20);
    EXPECT_EQ(CountCalls("GiftPackMgr.PopNextAutoUI"), 1);
}

TEST_F(MainLogicSceneTest, AShownGuideBlocksTheGiftPackChain) {
    SetPartFinish(5);
    guide.CurrentGuideId = 19;
    EnterHome(0, nullptr, true);
    // 60 frames are about a second, well past the half-second delay, so a pop that was merely late
    // would still be caught.
    Frames(60);
    EXPECT_EQ(CountCalls("GiftPackMgr.PopNextAutoUI"), 0);
}

TEST_F(MainLogicSceneTest, ReleaseClosesTheMainScreenAndStopsThePopUps) {
    MainLogicScene& home = EnterHome();
    home.Release();
    EXPECT_FALSE(IsOpen("MainUI"));
    // A released scene must refuse the chain even when it is asked directly, since a late caller
    // would otherwise open windows over the next scene.
    EXPECT_FALSE(home.TryShowAutoPopup());
}

} // namespace
} // namespace Game::UI
