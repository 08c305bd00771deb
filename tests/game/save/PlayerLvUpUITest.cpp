/*
 * Follows a level-up from finishing a part, through the level-up window and the reward window, to
 * each way out: a plain claim, a rewarded video, a failed video and giving up. The fixture notes
 * the balances at the start, and the tests compare later balances with them. playerRewardLv links
 * the steps: it is 2 while the reward is pending and 0 once it has been claimed or given up.
 */
#include "game/save/PlayerLvUpUI.h"
#include "engine/core/Application.h"
#include "game/ads/AdsConditionMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/window/NetHintUI.h"
#include "game/core/window/UIScreenBlur.h"
#include "game/net/NetRetryUI.h"
#include "game/ui/PlayerGetRewardItem.h"
#include "game/ui/PlayerGetRewardUI.h"
#include "game/ui/PlayerLvUpRewardUI.h"
#include "game/ui/RewardCollectUI.h"
#include "tests/game/AdsScript.h"
#include "tests/game/ui/ScreenFixture.h"

namespace Game::UI {
namespace {

// Path of the reward window's buttons; a test appends the button name before it clicks.
constexpr const char* kRewardPanel = "PlayerLvUpRewardUI(Clone)/Panel/";

// A new player finishes a part that takes them from level 1 to 2 (Player row 1 rewards
// 120 coins and 5 diamonds), and the main screen opens the level-up window.
class PlayerLvUpUITest : public Testing::ScreenFixture {
protected:
    PlayerLvUpUITest() {
        // The give-up test opens this confirmation by clicking, so its template is registered
        // before any window is shown.
        NetRetryUI::RegisterTemplate();
        // The balances are taken before the level-up, which lets ExpectGranted check the exact
        // difference.
        coins = player->GetCurrency(CurrencyType::COIN);
        diamonds = player->GetCurrency(CurrencyType::DIAMOND);
    }
    void FinishPartAcrossALevel() {
        // The set has to be entered before a part of it can be finished. These assertions leave
        // only this helper, so its caller carries on after a failure.
        ASSERT_GT(player->EnterSet(Data().curSetID, 0), 0);
        player->FinishPart(1, 60);
        ASSERT_TRUE(player->GetFinishSessionState().levelUp);
        ASSERT_EQ(player->GetPlayerLevel(), 2);
        ASSERT_EQ(Data().playerInfo.playerRewardLv, 2);
    }
    // Returns a pointer, so it can use only EXPECT checks, because ASSERT needs a void function.
    // Callers that use the window therefore test the result for null themselves.
    PlayerLvUpRewardUI* ReachRewardWindow() {
        FinishPartAcrossALevel();
        auto* levelUp = static_cast<PlayerLvUpUI*>(ui.Open("PlayerLvUpUI"));
        EXPECT_EQ(levelUp->playerLvText->text(), "2");
        EXPECT_FALSE(levelUp->lvUpAni->activeSelf());
        // At 60 frames a second, 29 frames are about 0.483 s and 31 are about 0.517 s, so the two
        // checks sit on either side of the half second.
        Frames(29);
        EXPECT_FALSE(levelUp->lvUpAni->activeSelf());
        Frames(2);
        EXPECT_TRUE(levelUp->lvUpAni->activeSelf()); // half a second after opening
        EXPECT_FALSE(IsOpen("PlayerLvUpRewardUI"));
        // The reward window opens by itself some time after the animation starts, so the wait is
        // for the window, with a limit of 2 seconds.
        RunUntil([&] { return IsOpen("PlayerLvUpRewardUI"); }, 2.0);
        auto* rewards = ui.FindWindow<PlayerLvUpRewardUI>();
        EXPECT_NE(rewards, nullptr);
        EXPECT_TRUE(IsOpen("PlayerLvUpUI")); // stays beneath
        return rewards;
    }
    // Both amounts are checked in either case, so a reward paid twice or only in part fails as
    // well.
    void ExpectGranted(bool granted) {
        EXPECT_EQ(player->GetCurrency(CurrencyType::COIN), coins + (granted ? 120 : 0));
        EXPECT_EQ(player->GetCurrency(CurrencyType::DIAMOND), diamonds + (granted ? 5 : 0));
    }
    // The reward display after a claim: closing it closes the level-up window and flies the coins.
    void CloseRewardDisplay() {
        ASSERT_TRUE(IsOpen("PlayerGetRewardUI"));
        EXPECT_FALSE(IsOpen("PlayerLvUpRewardUI"));
        EXPECT_TRUE(IsOpen("PlayerLvUpUI"));
        // The level-up window is open until this click and gone right after it, so closing the
        // display is what closes it.
        ASSERT_TRUE(Click("PlayerGetRewardUI(Clone)/Panel/CloseButton"));
        EXPECT_FALSE(IsOpen("PlayerLvUpUI"));
        EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_click type=18 state=5"), 1);
        EXPECT_TRUE(IsOpen("RewardCollectUI"));
    }

    AdsConditionMgr adRules;
    Testing::AdsScript adScript;
    int coins = 0;
    int diamonds = 0;
};

TEST_F(PlayerLvUpUITest, ClaimGrantsTheRewardsOfTheLevelPassed) {
    // Done before the window opens: with the rewarded buttons hidden, the plain claim button is
    // shown in place of the video and skip buttons.
    Testing::AdsScript::HideRewardedButtons(*store);
    PlayerLvUpRewardUI* window = ReachRewardWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->rewardList, (std::vector<RewardItem>{{ItemType::COIN, 120}, {ItemType::DIAMOND, 5}}));
    const auto cells = window->rewardRoot->gameObject()->GetComponentsInChildren<PlayerGetRewardItem>();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->itemCount->text(), "120");
    EXPECT_TRUE(window->cliamBtnObj->activeSelf());
    EXPECT_FALSE(window->adBtnObj->activeSelf());
    EXPECT_FALSE(window->skipBtnObj->activeSelf());
    // Opening the window pays nothing; the balances move only after the click below.
    ExpectGranted(false);

    ASSERT_TRUE(Click(std::string(kRewardPanel) + "ClaimButton"));
    ExpectGranted(true);
    EXPECT_EQ(Data().playerInfo.playerRewardLv, 0);
    EXPECT_TRUE(player->GetFinishSessionState().levelRewardClaimed);
    // Each reward gets its own event. The level reported is the new one, 2, although the amounts
    // come from row 1.
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_claim_levelup_reward reward=3 number=120 player_level=2"), 1);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_claim_levelup_reward reward=2 number=5 player_level=2"), 1);
    CloseRewardDisplay();
}

TEST_F(PlayerLvUpUITest, ARewardedVideoGrantsTheRewards) {
    PlayerLvUpRewardUI* window = ReachRewardWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->cliamBtnObj->activeSelf());
    EXPECT_TRUE(window->adBtnObj->activeSelf());
    EXPECT_TRUE(window->skipBtnObj->activeSelf());
    // The video button was already showing with no ad ready, so its visibility does not depend on
    // a loaded ad.
    adScript.service->rewardedReady = true;
    ASSERT_TRUE(Click(std::string(kRewardPanel) + "AdButton"));
    // The click only starts the video; the balances are checked a frame later, once the reward has
    // come in.
    EXPECT_EQ(adScript.service->shows.size(), 1u);
    Frames(1); // the reward arrives
    ExpectGranted(true);
    EXPECT_EQ(Data().playerInfo.playerRewardLv, 0);
    CloseRewardDisplay();
}

TEST_F(PlayerLvUpUITest, AFailedOrOfflineVideoShowsAHintAndGrantsNothing) {
    PlayerLvUpRewardUI* window = ReachRewardWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Click(std::string(kRewardPanel) + "AdButton")); // no ad ready: Fail 204
    auto* hint = ui.FindWindow<NetHintUI>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->tipsTxt->text(), LocalizationMgr::GetTextFormat("AD_loading_failed_toast", 204));
    // The first hint is closed so that the next search finds the one raised by the offline click.
    hint->OnOKBtnClick();
    Frames(1);
    ExpectGranted(false);
    EXPECT_TRUE(IsOpen("PlayerLvUpRewardUI"));
    // A failed video leaves the choice open: the player can try again or skip.
    EXPECT_TRUE(window->skipBtnObj->activeSelf());

    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    ASSERT_TRUE(Click(std::string(kRewardPanel) + "AdButton"));
    hint = ui.FindWindow<NetHintUI>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->tipsTxt->text(), LocalizationMgr::GetText("net_failed"));
    ExpectGranted(false);
    // The pending level is still 2, so neither failure has used up the reward.
    EXPECT_EQ(Data().playerInfo.playerRewardLv, 2);
}

TEST_F(PlayerLvUpUITest, GivingUpAfterTheConfirmationGrantsNothingAndClosesBothWindows) {
    ReachRewardWindow();
    ASSERT_TRUE(Click(std::string(kRewardPanel) + "SkipButton"));
    auto* confirm = ui.FindWindow<NetRetryUI>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->tipsTxt->text(), LocalizationMgr::GetText("LevelUP_tips_giveup_choice"));
    EXPECT_TRUE(IsOpen("PlayerLvUpRewardUI")); // only the confirmation gives up
    ASSERT_TRUE(Click("NetRetryUI(Clone)/Panel/OkButton"));
    EXPECT_FALSE(IsOpen("PlayerLvUpRewardUI"));
    EXPECT_FALSE(IsOpen("PlayerLvUpUI"));
    EXPECT_FALSE(IsOpen("PlayerGetRewardUI"));
    ExpectGranted(false);
    // Giving up clears the pending level just as a claim does, so the reward is forfeited.
    EXPECT_EQ(Data().playerInfo.playerRewardLv, 0);
}

TEST_F(PlayerLvUpUITest, TheRewardWindowOpensWithItsScreenBlurSwitchedOff) {
    PlayerLvUpRewardUI* rewards = ReachRewardWindow();
    ASSERT_NE(rewards, nullptr);
    ASSERT_TRUE(rewards->uIScreenBlur);
    EXPECT_FALSE(rewards->uIScreenBlur->isBlur);
    // A few frames pass so that a capture would have had time to happen; with isBlur off there is
    // still no texture.
    Frames(3);
    EXPECT_FALSE(rewards->uIScreenBlur->capturedTexture());
}

TEST_F(PlayerLvUpUITest, LevelRewardsComeFromTheRowOfTheLevelPassedOrTheDefaultRow) {
    // The row is one below the level reached: level 5 uses row 4, just as level 2 used row 1
    // above.
    const auto fifth = PlayerLvUpUI::LevelRewards(5);
    EXPECT_EQ(fifth, (std::vector<RewardItem>{{ItemType::COIN, 180}, {ItemType::DIAMOND, 5}})); // row 4
    const Player_TableItem* fallback = tables->playerTable.GetItemByID(tables->valueTable.player_lvup_default);
    ASSERT_NE(fallback, nullptr);
    // No row matches so high a level, so the rewards come from the row that player_lvup_default
    // names.
    const auto beyond = PlayerLvUpUI::LevelRewards(100000);
    // rewardArr is a flat array of type and count pairs, so two rewards take four numbers, and the
    // first number is the first reward's type.
    ASSERT_EQ(beyond.size() * 2, fallback->rewardArr.size());
    EXPECT_EQ(static_cast<int>(beyond.front().itemType), fallback->rewardArr[0]);
}

} // namespace
} // namespace Game::UI
