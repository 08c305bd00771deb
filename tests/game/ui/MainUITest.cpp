/*
 * Drives the main screen through its buttons, events and direct calls, and checks what it shows,
 * what energy it spends and which scene or window follows. A start has to get past the energy
 * check, the ad choice and the ad result before the build is entered, so the start tests compare
 * the energy left with the number of builds. The reward tests fill the finish-session state, call
 * StartReward() and follow the sequence on the stepped clock. Home() enters the scene, so saves
 * the arrival should see are prepared before it; tests that change data later call a refresh such
 * as CheckModules() or ShowSet().
 */
#include "game/ui/MainUI.h"

#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "game/activities/BattlePassMgr.h"
#include "game/activities/DailyActiveProgressUI.h"
#include "game/build/BuildSceneState.h"
#include "game/collection/HomeSceneRoot.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/window/GameHintUI.h"
#include "game/net/StatKey.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/PlayerInfoUI.h"
#include "game/save/PowerInfo.h"
#include "game/ui/CostItemUI.h"
#include "game/ui/RewardCollectUI.h"
#include "tests/game/ui/HomeFixture.h"
#include "tests/game/ui/WindowLint.h"

#include <filesystem>
#include <vector>

namespace Game::UI {
namespace {

constexpr const char* kPath = "MainUI(Clone)/BtnRoot/";

class MainUITest : public Testing::HomeFixture {
protected:
    // Most tests need the energy module open, because with it locked a different start button, one
    // that costs nothing, takes over.
    MainUITest() { player->OpenModule(ModuleId::Power); }
    MainUI& Home() {
        EnterHome(1); // after a part: no pop-up in the way
        MainUI* main = Main();
        EXPECT_NE(main, nullptr);
        return *main;
    }
    // dynamic_cast turns a null pointer into null, so this is simply false while there is no
    // current scene logic.
    bool InBuild() const { return dynamic_cast<BuildSceneState*>(scenes.CurrentLogic()) != nullptr; }
    static bool ClickStart(const char* button = "StartBtn") {
        return Click(std::string(kPath) + "StartRoot/" + button);
    }
};

TEST_F(MainUITest, ShowsTheCurrentSetAndTheCounters) {
    player->SetCurrency(CurrencyType::DIAMOND, 42, false);
    MainUI& main = Home();
    EXPECT_EQ(main.diamondTxt->text(), "42");
    EXPECT_EQ(main.powerTxt->text(), "30");
    EXPECT_EQ(main.costPowerTxt->text(), "-30");
    const Set_TableItem* set = tables->setTable.GetItemByID(Data().curSetID);
    const Model_TableItem* model = tables->modelTable.GetItemByID(set->model);
    EXPECT_EQ(main.curSetId(), Data().curSetID);
    EXPECT_EQ(main.nameTxt->text(), LocalizationMgr::GetNameText(model->tid_name));
    // The part label is finished parts over the model's total, so a fresh save starts at 0.
    EXPECT_EQ(main.partTxt->text(), "0/" + std::to_string(model->stage()));
    EXPECT_EQ(main.rarityTxt->text(), tables->valueTable.GetModelRarityName(model->count));
    EXPECT_FALSE(Shown(main.roundIcon.get()));
    EXPECT_EQ(main.homeSceneRoot(), engine::FindObjectOfType<HomeSceneRoot>());
}

TEST_F(MainUITest, ThePartsTheLayoutBuildsCarryTheirFeaturesComponents) {
    MainUI& main = Home();
    EXPECT_NE(main.EntryPart("PlayerRoot")->GetComponent<PlayerInfo>(), nullptr);
    EXPECT_EQ(main.playerInfo.get(), main.playerRoot->GetComponent<PlayerPanel>());
    EXPECT_NE(main.EntryPart("DailyActiveProgress")->GetComponent<DailyActiveProgressUI>(), nullptr);
}

TEST_F(MainUITest, EveryButtonAndCounterShowsWholeWithEverythingOpen) {
    for (const ModuleId module : {ModuleId::Task, ModuleId::Theme, ModuleId::Library, ModuleId::Store, ModuleId::Replay,
                                  ModuleId::Ranking, ModuleId::Vip, ModuleId::Mail, ModuleId::Avatar})
        player->OpenModule(module);
    power->SetPower(129); // above the maximum, after a refill
    player->SetCurrency(CurrencyType::DIAMOND, 12345, false);
    MainUI& main = Home();
    // Nine finished parts lie past the highest activity threshold, the trip's 8, so the activity
    // buttons take up their room too. The states must be refreshed before CheckModules(), which
    // puts them on the screen.
    store->SetStatInt(StatKey::PartFinish, 9, StoreCategory::Statistics);
    activities.Init();
    activities.RefreshActivityStates();
    main.CheckModules();
    Frames(2);
    EXPECT_EQ(main.powerInfo->powerHaveTxt->text(), "129/90");
    // Comparing with an empty list instead of checking for emptiness makes a failure print the
    // problems found.
    EXPECT_EQ(Testing::WindowLint::Check(*main.gameObject()), std::vector<std::string>{});
}

TEST_F(MainUITest, AFinishedModelShowsNextAndAReplayedSetItsRound) {
    const Set_TableItem* set = tables->setTable.GetItemByID(Data().curSetID);
    const Model_TableItem* model = tables->modelTable.GetItemByID(set->model);
    MainUI& main = Home();
    // A model is finished when its stage reaches the stage count. Progress is stored by model id
    // but the passes by set id, so the two lines use different keys.
    player->GetStageData(model->id)->stageID = model->stage();
    player->GetSetData(set->id)->maxPassTimes = 2;
    main.ShowSet(set->id);
    EXPECT_TRUE(Shown(main.nextRoot.get()));
    EXPECT_FALSE(Shown(main.startRoot.get()));
    EXPECT_EQ(main.partTxt->text(), LocalizationMgr::GetText("Collection_page_completed"));
    EXPECT_TRUE(Shown(main.roundIcon.get()));
    // The label shows the round being played, not the rounds completed: 2 passes give 3.
    EXPECT_EQ(main.roundTxt->text(), "3");

    // Another set with parts left brings the start buttons back.
    player->GetStageData(model->id)->stageID = 0;
    main.ShowSet(set->id);
    EXPECT_TRUE(Shown(main.startRoot.get()));
    EXPECT_FALSE(Shown(main.nextRoot.get()));
}

TEST_F(MainUITest, AMissingSetLeavesTheTextsInPlace) {
    MainUI& main = Home();
    const std::string name = main.nameTxt->text();
    // No set has this id, so the lookup finds nothing and the screen must keep its last good texts
    // instead of clearing them.
    main.ShowSet(987654);
    EXPECT_EQ(main.nameTxt->text(), name);
}

// A module and a button it unlocks, as a path below kPath. Theme is listed twice because it
// unlocks two buttons.
struct ModuleCase {
    ModuleId module;
    const char* element;
};

TEST_F(MainUITest, CheckModulesShowsEachButtonWithItsModule) {
    const std::vector<ModuleCase> cases = {
        {ModuleId::Task, "GridBtnRoot/TaskBtn"},       {ModuleId::Theme, "MenuButtons/ThemeBtn"},
        {ModuleId::Theme, "MenuButtons/ShowModelBtn"}, {ModuleId::Library, "MenuButtons/LibraryBtn"},
        {ModuleId::Store, "MenuButtons/StoreBtn"},     {ModuleId::Replay, "ReplayBtn"},
        {ModuleId::Ranking, "GridBtnRoot/RankingBtn"}, {ModuleId::Vip, "GridBtnRoot/VipBtn"},
        {ModuleId::Mail, "GridBtnRoot/MailBtn"},
    };
    MainUI& main = Home();
    for (const auto& item : cases) {
        // Find() does not return a hidden object, so null here means locked and a result after
        // CheckModules() means shown.
        engine::GameObject* element = engine::GameObject::Find(std::string(kPath) + item.element);
        EXPECT_EQ(element, nullptr) << item.element << " shows while its module is locked";
    }
    for (const auto& item : cases) player->OpenModule(item.module);
    // Avatar is not in the table because it shows the player panel, which is no button under
    // kPath; it is checked on its own below.
    player->OpenModule(ModuleId::Avatar);
    main.CheckModules();
    for (const auto& item : cases)
        EXPECT_NE(engine::GameObject::Find(std::string(kPath) + item.element), nullptr) << item.element;
    EXPECT_TRUE(Shown(main.playerRoot.get()));

    // The shipped schedule runs the season pass from 3 finished parts, the spin from 5, the trip from 8.
    store->SetStatInt(StatKey::PartFinish, 5, StoreCategory::Statistics);
    activities.Init();
    activities.RefreshActivityStates();
    main.CheckModules();
    EXPECT_TRUE(main.seasonBpButton->gameObject()->activeSelf());
    EXPECT_TRUE(main.seasonSpinButton->gameObject()->activeSelf());
    EXPECT_FALSE(main.modelTripButton->gameObject()->activeSelf());

    // The standing pass and carnival show while their periods are open.
    EXPECT_FALSE(main.bpButton->gameObject()->activeSelf());
    BattlePassMgr standing;
    standing.StartStanding();
    main.CheckModules();
    EXPECT_TRUE(main.bpButton->gameObject()->activeSelf());
    EXPECT_TRUE(main.brickCarnivalButton->gameObject()->activeSelf());
    // Raises the click event directly, which tests the button's handler without depending on its
    // place in the layout.
    main.bpButton->onClick.Invoke();
    EXPECT_TRUE(Asked("BattlePassUI"));
}

TEST_F(MainUITest, StartSpendsTheCostFliesFiveIconsAndEntersTheBuild) {
    // The boundary case: 30 must be enough for a cost of 30 and leave 0, while another test shows
    // that 29 is refused.
    power->SetPower(30); // exactly the cost
    MainUI& main = Home();
    ASSERT_TRUE(ClickStart());
    EXPECT_EQ(Power(), 0);
    EXPECT_TRUE(Shown(main.blockObj.get()));
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_click type=1 state=1"), 1);
    // The build's switch closes the main screen: keep what is read after it.
    engine::Ref<engine::GameObject> iconRoot = main.powerIconRoot, costLabel = main.costPowerObj;
    int icons = 0;
    bool labelShown = false;
    RunUntil(
        [&] {
            // The icons exist for only part of the wait, so the highest count seen is kept. The
            // reference is tested first because the root goes away with the main screen.
            if (iconRoot) icons = std::max(icons, iconRoot->transform()->childCount());
            labelShown = labelShown || Shown(costLabel.get());
            return InBuild();
        },
        4.0);
    EXPECT_TRUE(InBuild());
    EXPECT_EQ(icons, MainUI::kCostIcons);
    EXPECT_TRUE(labelShown);
    EXPECT_EQ(BuildsEntered(), 1);
}

// How the ad service stands when the start is pressed.
enum class AdSetup {
    Allowed,
    RulesRefuse,
    Offline,
    VideoFirst
};

// One ad setup with the events the ad service reports and the number of builds that must follow: 1
// if the start goes on, 0 if it is still held when the wait ends.
struct AdCase {
    const char* name;
    AdSetup setup;
    std::vector<Testing::AdEvent> events; // reported after the show
    int builds;
};

class StartAdTest : public MainUITest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(StartAdTest, TheStartGoesOnOnceForEachAdResult) {
    const AdCase& ad = GetParam();
    Testing::ScriptedAd& service = *adScript.service;
    service.interstitialReady = true;
    service.interstitialEvents = service.rewardedEvents = ad.events;
    // Offline also gets the permission, so in that case the missing network and not the rules is
    // what keeps the ad away.
    if (ad.setup != AdSetup::RulesRefuse) Testing::AdsScript::AllowInterstitials(*store);
    if (ad.setup == AdSetup::Offline)
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    if (ad.setup == AdSetup::VideoFirst) {
        // The install's row replaces interstitials by rewarded videos, and that phase is on.
        engine::PlayerPrefs::SetString("af_media_source", "organic");
        engine::PlayerPrefs::SetString("af_campaign", "summer");
        store->SetStatBool(StatKey::IsInAlternativePhase, true, StoreCategory::Statistics);
        // Init() comes after the install source and the phase flag are stored, so the strategy
        // starts with both in place.
        adScript.strategy.Init();
        service.rewardedReady = true;
    }
    Home();
    ASSERT_TRUE(ClickStart());
    // Holds for the refused and offline cases too: the press must leave a recorded outcome even
    // when no ad appears.
    EXPECT_NE(adScript.ads->lastAdKind, AdShownKind::None);
    // The cases that expect no build use up the full 4 seconds here, which gives a wrong start
    // time to happen.
    RunUntil([&] { return InBuild(); }, 4.0);
    EXPECT_EQ(BuildsEntered(), ad.builds);
    // From 90, one start leaves 60. An ad that never finishes must leave the energy untouched, and
    // a result handled twice would show as 30.
    EXPECT_EQ(Power(), ad.builds == 1 ? 60 : 90);
    EXPECT_EQ(service.shows, ad.setup == AdSetup::VideoFirst ? std::vector<std::string>{"rewarded"}
                             : ad.setup == AdSetup::Allowed  ? std::vector<std::string>{"interstitial"}
                                                             : std::vector<std::string>{});
}

using Testing::AdEvent;
// Several cases report two events that could each release the start, such as a failed show
// followed by a close, or a reward followed by a close; they must still give one build. An
// opening, with or without a click, is not a result, so the start stays held.
INSTANTIATE_TEST_SUITE_P(
    Results, StartAdTest,
    ::testing::Values(
        AdCase{"OpenThenClose", AdSetup::Allowed, {AdEvent::InterstitialOpening, AdEvent::InterstitialClosed}, 1},
        AdCase{"FailAndClose", AdSetup::Allowed, {AdEvent::InterstitialShowFailed, AdEvent::InterstitialClosed}, 1},
        AdCase{"SafeGuard", AdSetup::RulesRefuse, {}, 1}, AdCase{"NoNetwork", AdSetup::Offline, {}, 1},
        AdCase{"OpenAndClickOnly", AdSetup::Allowed, {AdEvent::InterstitialOpening, AdEvent::InterstitialClick}, 0},
        AdCase{"VideoRewardedThenClose",
               AdSetup::VideoFirst,
               {AdEvent::RewardOpening, AdEvent::Rewarded, AdEvent::RewardClosed},
               1},
        AdCase{"VideoOpenOnly", AdSetup::VideoFirst, {AdEvent::RewardOpening}, 0}),
    [](const ::testing::TestParamInfo<AdCase>& info) { return std::string(info.param.name); });

TEST_F(MainUITest, ASecondPressWhileAStartIsUnderWayIsIgnored) {
    MainUI& main = Home();
    // The handlers are called directly, one after another with no frame between them, and across
    // two different start buttons, so the guard has to be shared by both. Spending more than once
    // would leave less than 60.
    main.OnStartBtnClick();
    main.OnStartBtnClick();
    main.OnUnLimitStartBtnClick();
    RunUntil([&] { return InBuild(); }, 4.0);
    EXPECT_EQ(BuildsEntered(), 1);
    EXPECT_EQ(Power(), 60);
}

TEST_F(MainUITest, WithoutAnAdModuleTheStartGoesOnAtOnce) {
    MainUI& main = Home();
    // The module is removed after the arrival and before the press. With nobody left to report a
    // result, the start must not wait for one, so the energy is already spent before any frame
    // runs.
    adScript.ads.reset();
    main.OnStartBtnClick();
    EXPECT_EQ(Power(), 60);
    RunUntil([&] { return InBuild(); }, 4.0);
    EXPECT_EQ(BuildsEntered(), 1);
}

TEST_F(MainUITest, ShortEnergyOpensTheEnergyOfferInstead) {
    // One short of the cost. Nothing may be taken, so the energy is still 29 after 200 frames,
    // more than three seconds in which a start could have gone through.
    power->SetPower(29);
    Home();
    ASSERT_TRUE(ClickStart());
    EXPECT_TRUE(Asked("PowerPopUI"));
    Frames(200);
    EXPECT_FALSE(InBuild());
    EXPECT_EQ(Power(), 29);
}

TEST_F(MainUITest, AnOpenAdChoiceStopsTheStart) {
    // The choice is made due before the arrival. It comes before the payment, so the press must
    // neither enter the build nor touch the 90 energy.
    store->SetInt(AdsConditionMgr::kAdChoiceKey, 0, false,
                  StoreCategory::CheckInAndMovedKeys); // due, and ads not accepted yet
    Home();
    ASSERT_TRUE(ClickStart());
    Frames(200);
    EXPECT_FALSE(InBuild());
    EXPECT_EQ(Power(), 90);
}

TEST_F(MainUITest, UnlimitedEnergyStartsWithoutSpendingOrIcons) {
    player->OpenModule(ModuleId::Power);
    player->AddUnlimitedPowerMinutes(30);
    MainUI& main = Home();
    EXPECT_FALSE(main.startBtn->gameObject()->activeSelf());
    ASSERT_TRUE(ClickStart("UnLimitStartBtn"));
    // No frame runs between the press and this check: with nothing to spend there is no icon
    // flight to wait for, and the scene switches at once.
    EXPECT_TRUE(InBuild());
    EXPECT_EQ(main.powerIconRoot->transform()->childCount(), 0);
    EXPECT_EQ(Power(), 90);
    EXPECT_EQ(BuildsEntered(), 1);
}

TEST_F(MainUITest, WithTheEnergyModuleLockedTheNoEnergyButtonStartsOnce) {
    // Takes back the module the constructor opened, which brings up the button that costs nothing
    // in place of the normal one.
    Data().openModules.clear();
    MainUI& main = Home();
    ASSERT_TRUE(main.noPowerStartBtn->gameObject()->activeSelf());
    EXPECT_FALSE(main.startBtn->gameObject()->activeSelf());
    main.OnNoPowerStartBtnClick();
    // The second call arrives when the build has already been entered and must not enter it again.
    main.OnNoPowerStartBtnClick();
    EXPECT_TRUE(InBuild());
    EXPECT_EQ(BuildsEntered(), 1);
    EXPECT_EQ(Power(), 90);
}

TEST_F(MainUITest, TheStartHintPointsAtTheStartButtonEveryFiveSeconds) {
    Home();
    // At about 60 frames a second, 290 frames fall just short of five seconds and 310 just pass
    // it; another 300 bring the second hint, which shows that the timer repeats.
    Frames(290);
    EXPECT_EQ(CountCalls("GuideMgr.ShowHandHint(101)"), 0);
    Frames(20);
    EXPECT_EQ(CountCalls("GuideMgr.ShowHandHint(101)"), 1);
    Frames(300);
    EXPECT_EQ(CountCalls("GuideMgr.ShowHandHint(101)"), 2);
}

TEST_F(MainUITest, TheStartHintPointsAtTasksWithSomethingToClaimAndWaitsWhileCovered) {
    SetPartFinish(4);
    SetTaskClaimable(true);
    MainUI& main = Home();
    // Called directly instead of waiting for the timer. A claimable task moves the hint from 101,
    // the start button, to 106.
    main.ShowStartHint();
    EXPECT_EQ(CountCalls("GuideMgr.ShowHandHint(106)"), 1);
    ui.Open("GameHintUI", std::string("covered"));
    main.ShowStartHint();
    // The count stays at 1 because the open window covers the main screen; a hint shown now would
    // point at a button the player can't reach.
    EXPECT_EQ(CountCalls("GuideMgr.ShowHandHint(106)"), 1);
}

TEST_F(MainUITest, ButtonsOpenTheirScreensAndReportTheirClicks) {
    for (ModuleId id : {ModuleId::Store, ModuleId::Theme, ModuleId::DiamondShop}) player->OpenModule(id);
    Home().CheckModules();
    const std::pair<const char*, const char*> presses[] = {
        {"MenuButtons/SettingBtn", "SettingUI"},
        {"MenuButtons/StoreBtn", "MenuUI"},
        {"MenuButtons/ThemeBtn", "ThemeLibraryUI"},
    };
    for (const auto& [button, window] : presses) {
        ASSERT_TRUE(Click(std::string(kPath) + button)) << button;
        EXPECT_TRUE(Asked(window)) << window;
        // Each window is closed and a frame run before the next press, so that the presses don't
        // depend on one another.
        ui.Close(window);
        Frames(1);
    }
    ASSERT_TRUE(Click("MainUI(Clone)/DiamondRoot/AddDiamond"));
    EXPECT_EQ(store->GetStatInt(StatKey::ManualOpenDiamondShopCount, 0, false, StoreCategory::Statistics), 1);
    // Four presses were made, three from the list and one for diamonds, and each must be reported
    // once under its own type.
    for (const char* type : {"6", "8", "9", "13"})
        EXPECT_EQ(CountCalls(std::string("AnalyticsMgr.ReportEvent brick_click type=") + type + " state=1"), 1) << type;
}

TEST_F(MainUITest, ClearingTheSaveAsksFirst) {
    // As in a debug build, whatever this build is.
    struct DebugButtons {
        bool built = MainUI::HasDebugButtons();
        DebugButtons() { MainUI::SetDebugButtons(true); }
        ~DebugButtons() { MainUI::SetDebugButtons(built); }
    } debugButtons;
    // A save file has to exist first, or the later checks that it is gone would prove nothing.
    ASSERT_TRUE(LocalSave::Instance().Save(true));
    const std::string saveFile = LocalSave::GetSavePath();
    ASSERT_TRUE(std::filesystem::exists(saveFile));
    Home();
    ASSERT_TRUE(Click("MainUI(Clone)/ClearBtn"));
    auto* confirm = ui.FindWindow<GameHintUI>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(std::filesystem::exists(saveFile)); // nothing deleted yet
    // Cancelling must leave both the file and the application as they were; the same button is
    // then pressed again to take the other answer.
    confirm->OnCancelBtnClick();
    Frames(1);
    EXPECT_TRUE(std::filesystem::exists(saveFile));
    EXPECT_FALSE(engine::Application::quitRequested());

    ASSERT_TRUE(Click("MainUI(Clone)/ClearBtn"));
    ui.FindWindow<GameHintUI>()->OnOKBtnClick();
    EXPECT_FALSE(std::filesystem::exists(saveFile));
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(MainUITest, TheTestButtonStaysHidden) {
    MainUI& main = Home();
    EXPECT_FALSE(main.testBtn->gameObject()->activeSelf());
}

TEST_F(MainUITest, HiddenByACoveringWindowAndShownAgainItRunsThePopUpChain) {
    MainUI& main = Home();
    auto* root = dynamic_cast<HomeSceneRoot*>(main.homeSceneRoot());
    ASSERT_NE(root, nullptr);
    // Here false covers the screen and true uncovers it. The home model is hidden along with the
    // screen, so both are checked.
    ui.ChangeCoverCount(false);
    EXPECT_FALSE(main.gameObject()->activeSelf());
    EXPECT_FALSE(root->modelRootParent->activeSelf());
    CallLog::StartRecording();
    ui.ChangeCoverCount(true);
    EXPECT_TRUE(main.gameObject()->activeSelf());
    // 5 frames are about 0.08 s, enough for the 0.05 s delay.
    Frames(5); // the home model shows again 0.05 s later
    EXPECT_TRUE(root->modelRootParent->activeSelf());
    EXPECT_EQ(CountCalls("AdsConditionMgr.GetIsShowAdChoiceUI"), 1);
}

TEST_F(MainUITest, EventsRefreshTheCountersAndPassGiftPackNewsOn) {
    MainUI& main = Home();
    player->SetCurrency(CurrencyType::DIAMOND, 321, false);
    ui.SendEvent(GameEventId::CURRENCY, CurrencyType::DIAMOND);
    EXPECT_EQ(main.diamondTxt->text(), "321");
    // The same event carries a bool that chooses the call: true shows the best offer, false starts
    // the pack's timer.
    const std::pair<std::any, const char*> gifts[] = {{true, "GiftPackMgr.ShowBestOffer(2,0)"},
                                                      {false, "GiftPackMgr.StartNewYorkPackTimer"}};
    for (const auto& [arg, call] : gifts) {
        ui.SendEvent(GameEventId::SHOW_GIFT_PACK, arg);
        EXPECT_EQ(CountCalls(call), 1) << call;
    }
    ui.SendEvent(GameEventId::GIFTPACK_UI_CLOSE);
    EXPECT_EQ(CountCalls("GiftPackMgr.OpenDailyGiftPackUI"), 1);
}

// The two flags work against each other: the ad choice turns the button on, and buying the removal
// turns it off even while the choice is still active. SetNoAdsBtnActive() is called after each
// change to work out the result again.
TEST_F(MainUITest, TheNoAdsButtonShowsOnceTheAdChoiceIsActiveUntilRemoveAdsIsBought) {
    adRules.SetActiveShowAdChoiceFlag(0);
    MainUI& main = Home();
    EXPECT_FALSE(main.noAdsBtn->gameObject()->activeSelf());
    adRules.SetActiveShowAdChoiceFlag(1);
    main.SetNoAdsBtnActive();
    EXPECT_TRUE(main.noAdsBtn->gameObject()->activeSelf());
    Data().buyRemoveAdFlag = 1;
    main.SetNoAdsBtnActive();
    EXPECT_FALSE(main.noAdsBtn->gameObject()->activeSelf());
}

// --- Reward sequence ---

TEST_F(MainUITest, ExperienceOnlyFliesFiveIconsOpensTheCollectScreenAndEnds) {
    MainUI& main = Home();
    FinishSessionState& state = player->GetFinishSessionState();
    state.Reset();
    state.expGained = 10;
    // Any value but 0 will do, so that the reset at the end can be seen.
    state.modelID = 7;
    CallLog::StartRecording();
    const double start = engine::Time::time();
    main.StartReward();
    // 3 frames are about 0.05 s, before the 0.1 s delay; with 5 more it is about 0.13 s, when the
    // icons are flying and the collect screen, due at 0.4 s, is still closed.
    Frames(3);
    EXPECT_FALSE(Shown(main.blockObj.get())); // after 0.1 s
    Frames(5);
    EXPECT_TRUE(Shown(main.blockObj.get()));
    EXPECT_FALSE(Shown(main.btnRoot.get()));
    EXPECT_EQ(main.rewardRoot->transform()->childCount(), 5);
    EXPECT_FALSE(IsOpen("RewardCollectUI")); // 0.3 s later
    RunUntil([&] { return IsOpen("RewardCollectUI"); }, 1.0);
    EXPECT_NEAR(engine::Time::time() - start, 0.1 + 0.3, 0.1);
    RunUntil([&] { return Shown(main.btnRoot.get()); }, 4.0);
    // The end is due 1.9 s after the start: 0.1 s of delay, 0.3 s until the collect screen opens
    // and 1.5 s until the buttons return.
    EXPECT_NEAR(engine::Time::time() - start, 0.1 + 0.3 + 1.5, 0.1);
    EXPECT_FALSE(Shown(main.blockObj.get()));
    EXPECT_FALSE(IsOpen("RewardCollectUI"));                         // given nothing, it closed a second after opening
    EXPECT_EQ(state.modelID, 0);                                     // reset
    EXPECT_EQ(CountCalls("AdsConditionMgr.GetIsShowAdChoiceUI"), 1); // then the pop-up chain
}

// The part's experience, already granted, shows on the bar only as the icons land on the panel.
TEST_F(MainUITest, LandedExperienceIconsFillThePlayerPanelsBar) {
    MainUI& main = Home();
    const auto* panel = dynamic_cast<const PlayerInfo*>(main.playerInfo.get());
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(player->GetPlayerLevel(), 1);
    const int need = UI::PlayerInfoUI::GetLevelExp(1);
    // Half the need keeps the player inside level 1, so the bar fills without a level-up. The
    // division drops the remainder: a need of 15 would give 7 and show 46%, not 50%, which is why
    // the expected text is worked out from the same numbers.
    const int gained = need / 2;
    // The experience is in the save before the sequence starts, yet the panel must still read 0%
    // until the icons land.
    player->SetPlayerExp(gained);
    FinishSessionState& state = player->GetFinishSessionState();
    state.Reset();
    state.expGained = gained;
    main.StartReward();
    RunUntil([&] { return main.rewardRoot->transform()->childCount() == 5; }, 1.0);
    EXPECT_EQ(panel->expTxt->text(), "0%") << "before the icons land";
    // An empty reward root means that the last icon has landed, so the bar has been given the
    // whole amount and only its own movement remains.
    RunUntil([&] { return main.rewardRoot->transform()->childCount() == 0; }, 3.0);
    engine.StepSeconds(1.0); // the bar's own animation
    EXPECT_EQ(panel->expTxt->text(), engine::Format("{0}%", 100 * gained / need));
}

TEST_F(MainUITest, KeysLikesAndALevelUpPlayInOrderAndTheSequenceWaitsForTheLevelUpScreen) {
    MainUI& main = Home();
    FinishSessionState& state = player->GetFinishSessionState();
    state.Reset();
    state.keyGained = 1;
    state.likeGained = 5;
    state.levelUp = true;
    // The keys and likes are granted before the sequence, which then only shows them arriving.
    player->SetCurrency(CurrencyType::KEY, 1, false);
    player->SetCurrency(CurrencyType::LIKE, 5, false);
    const double start = engine::Time::time();
    main.StartReward();
    RunUntil([&] { return IsOpen("RewardCollectUI"); }, 1.0);
    // Without experience there is no icon flight to wait for, so the collect screen opens right
    // after the first 0.1 s.
    EXPECT_NEAR(engine::Time::time() - start, 0.1, 0.05);
    auto* collect = ui.FindWindow<RewardCollectUI>();
    ASSERT_NE(collect, nullptr);
    Frames(2);
    EXPECT_EQ(collect->counters.count(ItemType::KEY), 1u);
    EXPECT_EQ(collect->counters.count(ItemType::LIKE), 0u); // 0.3 s after the keys
    RunUntil([&] { return collect->counters.count(ItemType::LIKE) == 1; }, 1.0);
    EXPECT_NEAR(engine::Time::time() - start, 0.1 + 0.3, 0.05);

    RunUntil([&] { return IsOpen("PlayerLvUpUI"); }, 3.0);
    // Keys start at 0.1 s and likes at 0.4 s; another 0.3 s and the closing 1.5 s put the level-up
    // screen at 2.2 s.
    EXPECT_NEAR(engine::Time::time() - start, 0.1 + 0.3 + 0.3 + 1.5, 0.1);
    // About two seconds, longer than the pauses of the sequence, so it must be the open window
    // that holds it and not a timer.
    Frames(120);
    EXPECT_TRUE(Shown(main.blockObj.get())); // waits for the level-up screen
    ui.Close("PlayerLvUpUI");
    RunUntil([&] { return Shown(main.btnRoot.get()); }, 1.0);
    EXPECT_FALSE(Shown(main.blockObj.get()));
    EXPECT_FALSE(state.levelUp); // reset
}

} // namespace
} // namespace Game::UI
