/*
 * Checks the energy counter, the countdown of unlimited energy and the gift window as a player
 * would see them. Two things drive the screens: the clock decides how much time is left, and the
 * frames that are run make the components look at it and redraw, so most tests move both together.
 * The counter is built by hand on a bare object, and a recording main screen receives what the
 * countdown sends.
 */
#include "game/save/PowerInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PowerUnlimitedUI.h"
#include "game/save/UnLimitPowerInfo.h"
#include "game/save/UnlimitedPowerDisplay.h"
#include "tests/game/ui/ScreenFixture.h"

namespace Game::UI {
namespace {

// A stand-in main screen that records what the countdown tells it.
class FakeMainUI : public UIObject, public UnlimitedPowerDisplay {
public:
    // Keeps every text received, so that a size that no longer grows proves the countdown has
    // stopped sending.
    std::vector<std::string> shownTimes;
    // Counts only the calls that ask for the limited display to be shown.
    int limitedShown = 0;
    void SetUnLimitPowerTimeInfo(const std::string& leftTime) override { shownTimes.push_back(leftTime); }
    void ShowLimitPowerInfo(bool show) override { limitedShown += show ? 1 : 0; }
    static void BuildTemplate(engine::GameObject& root) {
        WindowBuilder::MakeWindowRoot(root, 0, false);
        root.AddComponent<FakeMainUI>();
    }
};

class PowerScreensTest : public Testing::ScreenFixture {
protected:
    // Builds the counter without its prefab and fills in the two labels that the tests read.
    PowerScreensTest() {
        engine::GameObject* holder = engine::GameObject::Create("PowerInfo");
        counter = holder->AddComponent<PowerInfo>();
        counter->powerHaveTxt = WindowBuilder::Label("PowerHaveTxt", holder->transform(), {0, 0}, {200, 60}, 40);
        counter->powerRecoverTimeTxt = WindowBuilder::Label("RecoverTxt", holder->transform(), {0, -60}, {200, 60}, 40);
    }
    // One second of frames (four of a quarter second) after the clock moved on by `clockSeconds`.
    void Second(double clockSeconds = 1.0) {
        // The clock moves before the frames run, so the update within them already sees the new
        // time. With 0 seconds the screen is redrawn at an unchanged time.
        engine.AdvanceClockSeconds(clockSeconds);
        Frames(4, 0.25f);
    }
    const std::string& CountText() const { return counter->powerHaveTxt->text(); }
    const std::string& RecoverText() const { return counter->powerRecoverTimeTxt->text(); }
    bool RecoverShown() const { return counter->powerRecoverTimeTxt->gameObject()->activeSelf(); }

    PowerInfo* counter = nullptr;
};

TEST_F(PowerScreensTest, FullEnergyHidesTheRecoverTimeAndShowsTheAmountOverTheCap) {
    power->SetPower(90);
    counter->InitPlayerPower();
    EXPECT_EQ(CountText(), "90/90");
    EXPECT_EQ(RecoverText(), "00:00");
    EXPECT_FALSE(RecoverShown());
    // The amount may be above the cap and is shown as it is, not cut to 90.
    power->SetPower(100);
    counter->OnEvent(GameEventId::CURRENCY, CurrencyType::POWER);
    EXPECT_EQ(CountText(), "100/90");
    Second();
    EXPECT_EQ(RecoverText(), "00:00"); // stays while full
}

TEST_F(PowerScreensTest, TheRecoverTimeCountsDownAndTheCounterRisesWhenAPointArrives) {
    power->SetPower(50);
    // Starts the current wait 90 s in the past. A point takes 120 s, so 30 s remain.
    power->RestartRegen(-90); // 30 s to the next point
    counter->InitPlayerPower();
    EXPECT_EQ(CountText(), "50/90");
    Second(0.0);
    EXPECT_EQ(RecoverText(), "00:30");
    EXPECT_TRUE(RecoverShown());
    for (int i = 0; i < 29; ++i) Second();
    EXPECT_EQ(RecoverText(), "00:01");
    EXPECT_EQ(CountText(), "50/90");
    // The 30th second brings the point: the counter rises to 51 and the wait starts over at its
    // full two minutes.
    Second();
    EXPECT_EQ(CountText(), "51/90");
    EXPECT_EQ(RecoverText(), "02:00");
    Second();
    EXPECT_EQ(RecoverText(), "01:59");
}

TEST_F(PowerScreensTest, AGainAnimatesTheCounterToTheNewAmountInHalfASecond) {
    power->SetPower(5);
    counter->InitPlayerPower();
    EXPECT_EQ(CountText(), "5/90");
    power->SetPower(70);
    counter->DoHavePowerAni();
    // After 0.1 s the number is still on its way. The five frames below bring the total to 0.6 s,
    // past the half second of the animation.
    Frames(1, 0.1f);
    EXPECT_NE(CountText(), "70/90");
    Frames(5, 0.1f);
    EXPECT_EQ(CountText(), "70/90");
}

TEST_F(PowerScreensTest, TheLastPointHidesTheRecoverTime) {
    power->SetPower(89);
    // One second is left of the 120, so the next step lifts 89 to the full 90 and there is nothing
    // more to wait for.
    power->RestartRegen(-119);
    counter->InitPlayerPower();
    Second();
    EXPECT_EQ(RecoverText(), "00:00");
    EXPECT_FALSE(RecoverShown());
    counter->OnEvent(GameEventId::CURRENCY, CurrencyType::POWER); // forwarded by the main screen
    EXPECT_EQ(CountText(), "90/90");
}

TEST_F(PowerScreensTest, TheUnlimitedCountdownEndsWithinASecondAndBringsBackTheCounter) {
    engine::Resources::RegisterTemplate("UI/MainUI", &FakeMainUI::BuildTemplate);
    auto* mainScreen = dynamic_cast<FakeMainUI*>(ui.Open("MainUI"));
    ASSERT_NE(mainScreen, nullptr);
    // The power module has to be open first. Otherwise the minute would be put aside in the store
    // and no period would begin.
    player->OpenModule(ModuleId::Power);
    player->AddReward(ItemType::UNLIMIT_POWER, 1, RewardSource::Undefine, false);
    ASSERT_TRUE(player->IsUnlimitedPowerActive());

    engine::GameObject* holder = engine::GameObject::Create("UnLimitPowerInfo");
    auto* countdown = holder->AddComponent<UnLimitPowerInfo>();
    countdown->unLimitPowerLeftTimeTxt = WindowBuilder::Label("LeftTxt", holder->transform(), {0, 0}, {200, 60}, 40);
    countdown->InitPlayerPower();
    EXPECT_TRUE(countdown->isActive);
    EXPECT_EQ(countdown->mainScreen.get(), mainScreen);
    Second();
    EXPECT_EQ(countdown->unLimitPowerLeftTimeTxt->text(), GameUtils::FormatTimeSpan(engine::TimeSpan::FromSeconds(59)));
    EXPECT_EQ(mainScreen->shownTimes.back(), countdown->leftTimeText);
    // 1 + 58 = 59 seconds have passed of the one minute granted, so one second is left.
    for (int i = 0; i < 58; ++i) Second();
    EXPECT_EQ(countdown->leftTimeText, GameUtils::FormatTimeSpan(engine::TimeSpan::FromSeconds(1)));
    Second(); // the exact end: still active
    // At exactly 60 s the main screen has been told once to show the limited display, yet the
    // countdown still counts as active. It takes one more second to call again and stop.
    EXPECT_EQ(mainScreen->limitedShown, 1);
    EXPECT_TRUE(countdown->isActive);
    Second();
    EXPECT_FALSE(countdown->isActive);
    EXPECT_EQ(mainScreen->limitedShown, 2);
    const size_t shown = mainScreen->shownTimes.size();
    Second();
    EXPECT_EQ(mainScreen->shownTimes.size(), shown); // stopped
    EXPECT_EQ(mainScreen->limitedShown, 2);
}

TEST_F(PowerScreensTest, TheGiftWindowGrantsTwentyMinutesAndReportsItsOpenings) {
    player->OpenModule(ModuleId::Power);
    for (int opening = 0; opening < 3; ++opening) {
        auto* gift = ui.Open("PowerUnlimitedUI");
        ASSERT_NE(gift, nullptr);
        // The third window stays open, because the button in it is clicked below.
        if (opening < 2) gift->Close();
        Frames(1);
    }
    // Of the three openings two report 1 and one reports 2, so P_number is not simply the number
    // of times the window was opened.
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_open_ui_infiniteEnergy P_number=1 player_level=1"), 2);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_open_ui_infiniteEnergy P_number=2 player_level=1"), 1);

    // Taken before the click, since the 20 minutes count from the moment the gift is accepted.
    const engine::DateTime now = PlayerMgr::Now();
    ASSERT_TRUE(Click("PowerUnlimitedUI(Clone)/Panel/GetButton"));
    EXPECT_FALSE(IsOpen("PowerUnlimitedUI"));
    EXPECT_EQ(Data().unLimitPowerEndTime, now.AddMinutes(20));
    EXPECT_TRUE(player->IsUnlimitedPowerActive());
    EXPECT_EQ(Data().getNewPlayerUnLimitPowerFlag, 1); // the gift is recorded as taken
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_infiniteEnergy type=1 number=20 P_number=1 player_level=1"),
              1);
}

} // namespace
} // namespace Game::UI
