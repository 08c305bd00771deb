/*
 * Tests the red badges that mark something waiting for the player. RedTipsMgr keeps a count and a
 * hidden state for each kind, Refresh brings the counts up to date with the player data, and a
 * RedTipsUI badge shows while one of its kinds is due and not hidden. Tests change the data, call
 * Refresh and look at the badge, with clicks going through a real button. CountOf works from the
 * player data directly, whereas GetCount is read after a Refresh.
 */
#include "game/ui/RedTipsMgr.h"

#include "game/core/window/WindowBuilder.h"
#include "game/ui/RedTipsUI.h"
#include "game/ui/RewardItemUI.h"
#include "tests/game/ui/ScreenFixture.h"

namespace Game::UI {
namespace {

// A button with a badge in a window of its own, driven through the event system.
class RedTipsTest : public Testing::ScreenFixture {
protected:
    RedTipsTest() {
        // Set before Init, so that the rename kind does not start out due and light badges in
        // tests about other kinds.
        Data().playerInfo.playerName = "Builder"; // no rename tip unless a test asks for it
        redTips.Init();
    }
    RedTipsUI* Badge(std::vector<RedTipType> kinds, bool clickClose, bool defaultShow = true) {
        engine::GameObject* root = engine::GameObject::Create("BadgeWindow");
        WindowBuilder::MakeWindowRoot(*root, 5, false);
        auto* button = WindowBuilder::TextButton("Button", root->transform(), {0, 0}, {300, 120}, "Go");
        RedTipsUI* badge = RedTipsUI::AddTo(*button->gameObject(), std::move(kinds), clickClose);
        // Assigned after AddTo but before the step, because the badge reads it when it starts.
        // Setting it later would not hide the kinds.
        badge->isDefaultShow = defaultShow;
        engine.Step(1); // the badge starts
        return badge;
    }
    void Refresh() { redTips.Refresh(); }
    static bool ClickButton() { return Click("BadgeWindow/Button"); }
};

TEST_F(RedTipsTest, ADismissedTipStaysHiddenUntilItsCountRisesAgain) {
    SetTaskClaimable(true);
    Refresh();
    RedTipsUI* badge = Badge({RedTipType::TaskFinish}, true);
    EXPECT_TRUE(badge->IsShowing());
    ASSERT_TRUE(ClickButton());
    EXPECT_FALSE(badge->IsShowing());
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "isClickClose TaskFinish"));
    // Refreshing with an unchanged count must not undo the dismissal, and doing it twice shows
    // that this holds beyond the first pass.
    Refresh();
    Refresh();
    EXPECT_FALSE(badge->IsShowing()); // claimed nothing: still dismissed

    // The count has to fall before it can rise. Nothing shows while it is at zero, and the rise
    // after it is what lifts the dismissal.
    SetTaskClaimable(false);
    Refresh();
    EXPECT_FALSE(badge->IsShowing());
    SetTaskClaimable(true);
    Refresh();
    EXPECT_TRUE(badge->IsShowing()); // the count rose again
}

TEST_F(RedTipsTest, ABadgeNotShownByDefaultHidesItsKindsAtStart) {
    SetTaskClaimable(true);
    Refresh();
    RedTipsUI* badge = Badge({RedTipType::TaskFinish}, false, false);
    EXPECT_FALSE(badge->IsShowing());
    // Hiding is recorded in the manager by kind and not just in the badge, so the next Refresh
    // does not bring it back.
    EXPECT_TRUE(redTips.IsHidden(RedTipType::TaskFinish));
    Refresh();
    EXPECT_FALSE(badge->IsShowing());
}

TEST_F(RedTipsTest, TwoKindsShowWhileEitherIsDueAndAClickHidesBoth) {
    RedTipsUI* badge = Badge({RedTipType::TaskFinish, RedTipType::NewName}, true);
    EXPECT_FALSE(badge->IsShowing());
    // The default name makes the rename kind due, while no task is claimable: one due kind is
    // enough to show the badge.
    Data().playerInfo.playerName = RedTipsMgr::kDefaultName;
    Refresh();
    EXPECT_TRUE(badge->IsShowing());
    ASSERT_TRUE(ClickButton());
    EXPECT_FALSE(badge->IsShowing());
    // The task kind was not due when the button was clicked, yet it is hidden too; a click covers
    // the badge's whole list of kinds.
    EXPECT_TRUE(redTips.IsHidden(RedTipType::TaskFinish));
    EXPECT_TRUE(redTips.IsHidden(RedTipType::NewName));
}

TEST_F(RedTipsTest, RenamingThePlayerClearsTheRenameTipAtTheNextRefresh) {
    Data().playerInfo.playerName = RedTipsMgr::kDefaultName;
    Refresh();
    RedTipsUI* badge = Badge({RedTipType::NewName}, false);
    EXPECT_TRUE(badge->IsShowing());
    EXPECT_EQ(redTips.GetCount(RedTipType::NewName), 1);
    Data().playerInfo.playerName = "Builder";
    Refresh();
    EXPECT_FALSE(badge->IsShowing());
    EXPECT_EQ(redTips.GetCount(RedTipType::NewName), 0);
}

TEST_F(RedTipsTest, ShowTipAgainBringsBackADismissedTip) {
    SetTaskClaimable(true);
    Refresh();
    RedTipsUI* badge = Badge({RedTipType::TaskFinish}, true);
    ASSERT_TRUE(ClickButton());
    EXPECT_FALSE(badge->IsShowing());
    // Takes effect on the badge at once, without a Refresh in between.
    redTips.ShowTipAgain(RedTipType::TaskFinish);
    EXPECT_TRUE(badge->IsShowing());
}

TEST_F(RedTipsTest, ALandedSetIconShowsTheNewSetDotAgain) {
    // The fixture's data must hold a new set from the start, otherwise there would be no dot to
    // dismiss and bring back.
    ASSERT_GT(RedTipsMgr::CountOf(RedTipType::NewSet), 0);
    Refresh();
    RedTipsUI* badge = Badge({RedTipType::NewSet}, true);
    ASSERT_TRUE(ClickButton());
    ASSERT_FALSE(badge->IsShowing());
    engine::GameObject* flying = engine::GameObject::Create("SetIcon");
    RewardItemUI::BuildTemplate(*flying);
    // The icon destroys itself on landing and the Ref then reads as null, which is how the wait
    // below notices it.
    engine::Ref<RewardItemUI> icon = flying->GetComponent<RewardItemUI>();
    icon->Init(ItemType::SET, 1.0f, {1.0f, 1.0f, 0.0f}, badge->transform(), false, NewSetSource::None);
    Frames(10);
    EXPECT_FALSE(badge->IsShowing()) << "still flying";
    // The result is not used; if three seconds pass without a landing, the assertion on the next
    // line reports it.
    RunUntil([&] { return !icon; }, 3.0);
    ASSERT_FALSE(icon) << "landed";
    EXPECT_TRUE(badge->IsShowing());
}

TEST_F(RedTipsTest, CountsFollowThePlayerData) {
    EXPECT_EQ(RedTipsMgr::CountOf(RedTipType::UnLockSet), 1);
    EXPECT_EQ(RedTipsMgr::CountOf(RedTipType::BpReward), 0);
    player->AddAvatarItem(AvatarPartType::Banner, 4242, false);
    EXPECT_EQ(RedTipsMgr::CountOf(RedTipType::NewBanner), 1);
    // A new item counts until it is marked as used, so the count goes from 1 back to 0 although
    // the banner is still owned.
    player->SetAvatarItemUsed(AvatarPartType::Banner, 4242);
    EXPECT_EQ(RedTipsMgr::CountOf(RedTipType::NewBanner), 0);
    Data().stageDatas.Clear();
    EXPECT_EQ(RedTipsMgr::CountOf(RedTipType::NewSet), 0);
    // One key and one obtainable set together give a count of 1.
    player->SetCurrency(CurrencyType::KEY, 1, false);
    cardBoxes->obtainableSetIds = {1001};
    EXPECT_EQ(RedTipsMgr::CountOf(RedTipType::HaveKey), 1);
}

} // namespace
} // namespace Game::UI
