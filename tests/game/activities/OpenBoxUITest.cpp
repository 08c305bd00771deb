/*
 * Follows a treasure box from the grant to its closing. The rewards are paid before the animation
 * starts, so nothing later may pay them again. The timeline leads to the reward pop-up, and
 * closing that runs the close action and closes the box. The skip button reaches the pop-up early,
 * while the box's own close button flies the rewards to the collect window and leaves the close
 * action out.
 */
#include "game/activities/OpenBoxUI.h"
#include "game/activities/CardBoxMgr.h"
#include "game/collection/HomeSceneRoot.h"
#include "game/ui/PlayerGetRewardUI.h"
#include "game/ui/RewardBoxTipUI.h"
#include "game/ui/RewardCollectUI.h"
#include "tests/game/ui/ScreenFixture.h"

#include "engine/core/LayerMask.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

// Treasure box 3 of the shipped table: "2_50|4_1", 50 diamonds and a key.
class OpenBoxUITest : public Testing::ScreenFixture {
protected:
    // Null stands for "not open", so the tests use it both to wait for the box and to prove that
    // it has gone.
    OpenBoxUI* Box() const {
        auto entry = ui.FindEntry("OpenBoxUI");
        return entry ? dynamic_cast<OpenBoxUI*>(entry->instance()) : nullptr;
    }
    UI::PlayerGetRewardUI* Popup() const {
        auto entry = ui.FindEntry("PlayerGetRewardUI");
        return entry ? dynamic_cast<UI::PlayerGetRewardUI*>(entry->instance()) : nullptr;
    }
    int Diamonds() const { return player->GetCurrency(CurrencyType::DIAMOND); }

    // The first test expects this list from the roll of box 3; the others pass it in ready-made.
    const std::vector<RewardItem> rewards{{ItemType::DIAMOND, 50}, {ItemType::KEY, 1}};
    // A counter rather than a flag, so that a close action run twice would show.
    int closed = 0;
};

TEST_F(OpenBoxUITest, ATreasureBoxLandingInTheFlyInWindowIsRolledGrantedAndOpened) {
    const int diamonds = Diamonds();
    const int keys = player->GetCurrency(CurrencyType::KEY);
    auto* collect = static_cast<UI::RewardCollectUI*>(ui.Open("RewardCollectUI"));
    // For a treasure box the number is the box's id, not an amount.
    collect->AddReward(ItemType::TREASURE_BOX, 3, nullptr, nullptr);
    ASSERT_GE(RunUntil([&] { return Box() != nullptr; }, 1.0), 0.0);
    // Checked as soon as the box exists, which shows that the payment does not wait for the
    // animation.
    EXPECT_EQ(Diamonds(), diamonds + 50);
    EXPECT_EQ(player->GetCurrency(CurrencyType::KEY), keys + 1);
    EXPECT_EQ(Box()->Rewards(), rewards);
}

TEST_F(OpenBoxUITest, TheTimelineShowsThePopupWhoseCloseRunsTheCloseActionOnceAndClosesTheBox) {
    CardBoxMgr::GrantAndShowOpenBox(rewards, [this] { ++closed; });
    ASSERT_NE(Box(), nullptr);
    const double shown = RunUntil([&] { return Popup() != nullptr; }, 3.0);
    // The time is made of the wait before the timeline, one second on it up to the reward mark,
    // and the wait before the pop-up.
    EXPECT_NEAR(shown, OpenBoxUI::kTimelineDelay + 1.0 + OpenBoxUI::kPopupDelay, 0.05);
    Popup()->OnCloseBtnClick();
    Frames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Box(), nullptr);
}

TEST_F(OpenBoxUITest, SkippingBeforeTheRewardMarkShowsThePopupAtOnceAndTheCloseButton) {
    // A null close action is allowed, and closing the pop-up below has to cope with it.
    CardBoxMgr::GrantAndShowOpenBox(rewards, nullptr);
    // Lets the animation get under way but stops short of the reward mark.
    Frames(20);
    OpenBoxUI* box = Box();
    box->OnSkipBtnClick();
    Frames(2);
    EXPECT_NE(Popup(), nullptr);
    EXPECT_FALSE(box->skipBtn->gameObject()->activeSelf());
    EXPECT_TRUE(box->closeBtn->gameObject()->activeSelf());
    EXPECT_FALSE(box->cardBoxRoot->activeSelf());
    Popup()->OnCloseBtnClick();
    Frames(120); // the timeline was stopped: its reward mark does not open a second pop-up
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Box(), nullptr);
}

TEST_F(OpenBoxUITest, TheCloseButtonFliesTheRewardsWithoutGrantingAgainOrTheCloseAction) {
    CardBoxMgr::GrantAndShowOpenBox(rewards, [this] { ++closed; });
    // Read after the grant, unlike in the first test, so any second payment would change it.
    const int diamonds = Diamonds();
    // The close button is hidden at first, so the test waits until the animation brings it up.
    ASSERT_GE(RunUntil([&] { return Box()->closeBtn->gameObject()->activeSelf(); }, 3.0), 0.0);
    Box()->OnCloseBtnClick();
    ASSERT_GE(RunUntil([&] { return Box() == nullptr; }, 1.0), 0.0);
    EXPECT_TRUE(IsOpen("RewardCollectUI"));
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_EQ(closed, 0);
}

TEST_F(OpenBoxUITest, TheBoxOpensInFrontOfTheHomeSceneThroughTheWindowsCameraUntilTheWindowCloses) {
    // The scene and its camera must exist before the box opens, because the box adds its own
    // camera to the main camera's stack at that moment.
    engine::GameObject* scene = engine::GameObject::Create("HomeSceneRoot");
    auto* home = scene->AddComponent<UI::HomeSceneRoot>();
    home->MainCamera = engine::GameObject::Create("MainCamera", scene->transform())->AddComponent<engine::Camera>();
    CardBoxMgr::GrantAndShowOpenBox(rewards, nullptr);
    OpenBoxUI* box = Box();
    ASSERT_EQ(home->MainCamera->cameraStack.size(), 1u);
    EXPECT_EQ(home->MainCamera->cameraStack[0].get(), box->NewSetCamera.get());
    // A culling mask has one bit per layer, so the shift turns the layer's index into a mask for
    // that layer alone. The lid must be on the same layer or this camera would not draw it.
    EXPECT_EQ(box->NewSetCamera->cullingMask, 1 << engine::LayerMask::NameToLayer(OpenBoxUI::kBoxLayer));
    EXPECT_EQ(box->boxLid->gameObject()->layer, engine::LayerMask::NameToLayer(OpenBoxUI::kBoxLayer));

    // Taken before the animation moves the lid, to measure how far it rises by the time the pop-up
    // shows.
    const engine::Vector3 closedLid = box->boxLid->localPosition();
    ASSERT_GE(RunUntil([&] { return Popup() != nullptr; }, 3.0), 0.0);
    EXPECT_GT(box->boxLid->localPosition().y, closedLid.y + 30.0f);
    Popup()->OnCloseBtnClick();
    Frames(2);
    EXPECT_EQ(Box(), nullptr);
    // The box must take its camera off the stack again, or the home camera would keep an entry for
    // a closed window.
    EXPECT_TRUE(home->MainCamera->cameraStack.empty());
}

TEST_F(OpenBoxUITest, TheBoxTipListsOneLinePerEntryInBothBubbles) {
    // Box 2: "6_60_5_10|6_40_20|3_100_100_300".
    auto* tip = static_cast<UI::RewardBoxTipUI*>(ui.Open("RewardBoxTipUI", 2));
    // The two bubbles are filled separately, so each is checked for the same lines.
    for (engine::Transform* bubble : {tip->topContentTran.get(), tip->leftContentTran.get()}) {
        ASSERT_EQ(bubble->childCount(), 2);
        const auto text = [&](int line) {
            return bubble->GetChild(line)->Find("RewardCount")->gameObject()->GetComponent<engine::ui::Text>()->text();
        };
        // The first two entries share type 6 and become one line from their lowest amount, 5, to
        // their highest, 20. The number right after the type, 60 or 40, is not an amount and stays
        // out of the range.
        EXPECT_EQ(text(0), "5-20");
        EXPECT_EQ(text(1), "100-300");
        EXPECT_TRUE(bubble->GetChild(0)->gameObject()->activeSelf());
        EXPECT_NE(bubble->GetChild(1)->Find("ItemImage")->gameObject()->GetComponent<engine::ui::Image>()->sprite,
                  nullptr);
    }
}

} // namespace
} // namespace Game
