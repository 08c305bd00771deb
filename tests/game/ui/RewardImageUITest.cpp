/*
 * Loads rewards of different kinds into a cell and checks which of its parts show: the count or
 * label, the icon, the tip button, or a picture object built for the reward. Cells are
 * instantiated from the UI/RewardImageUI asset under a canvas owned by the fixture. Several tests
 * load one cell more than once, because a cell must drop whatever the previous reward left in it.
 * The treasure box test also follows a click from the cell to the tip window it opens.
 */
#include "game/ui/RewardImageUI.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "game/content/ResourceMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/profile/PlayerImageUI.h"
#include "game/ui/PlayerImageReward.h"
#include "game/ui/RewardBoxTipUI.h"
#include "game/ui/RewardIconUI.h"
#include "tests/game/ui/ScreenFixture.h"

namespace Game::UI {
namespace {

class RewardImageUITest : public Testing::ScreenFixture {
protected:
    RewardImageUI* NewCell() {
        const auto* asset = engine::Resources::Load<engine::GameObject>("UI/RewardImageUI");
        return engine::Instantiate(asset, canvas->transform())->GetComponent<RewardImageUI>();
    }
    // Member initializers run after the base constructor, so the fixture has finished its own
    // setup when this canvas is made.
    engine::GameObject* canvas = [] {
        engine::GameObject* root = engine::GameObject::Create("Shop");
        WindowBuilder::MakeWindowRoot(*root, 10, false);
        return root;
    }();
};

TEST_F(RewardImageUITest, CellsShowTheKindsIconAndCountOrItsText) {
    RewardImageUI* cell = NewCell();
    cell->LoadRewardInfo(ItemType::COIN, 250, false, 1.0f, false, false);
    EXPECT_EQ(cell->RewardNumText->text(), "250");
    EXPECT_TRUE(cell->rewardImg->enabled());
    EXPECT_EQ(cell->rewardImg->sprite->name, "ui_gold");
    EXPECT_FALSE(cell->PromoteBtnObj->activeSelf());

    cell->LoadRewardInfo(ItemType::UNLIMIT_POWER, 30, false, 1.0f, false, false);
    EXPECT_EQ(cell->RewardNumText->text(), "30" + LocalizationMgr::GetText("time_unit_min"));

    // The same cell has just shown a number and an icon, so both must be switched off here and not
    // merely left unset.
    cell->LoadRewardInfo(ItemType::PLAYER_ICON, 3, false, 0.5f, false, false);
    EXPECT_FALSE(cell->RewardNumText->gameObject()->activeSelf()); // names only when asked
    EXPECT_FALSE(cell->rewardImg->enabled());
    // The scale argument, 0.5 here, reaches the root that holds the avatar picture.
    EXPECT_FLOAT_EQ(cell->PlayerAvatorRootObj->transform()->localScale().x, 0.5f);

    cell->SetFinishShow(true);
    EXPECT_TRUE(cell->finishObj->activeSelf());
}

TEST_F(RewardImageUITest, AvatarItemCellsShowTheirKindsLabel) {
    const std::pair<ItemType, const char*> labels[] = {{ItemType::PLAYER_ICON, "Reward_type_icon"},
                                                       {ItemType::PLAYER_BACKGROUND, "Reward_type_backgroud"},
                                                       {ItemType::INGAME_DESKTOP, "Reward_type_table"}};
    RewardImageUI* cell = NewCell();
    for (const auto& [kind, key] : labels) {
        // Loading coins first leaves "250" in the text, so a kind that failed to write its label
        // would be caught.
        cell->LoadRewardInfo(ItemType::COIN, 250, false, 1.0f, false, false);
        // The third argument asks for the name; with false, as in the test before, the text object
        // of a player icon stays hidden.
        cell->LoadRewardInfo(kind, 3, true, 1.0f, false, false);
        EXPECT_TRUE(cell->RewardNumText->gameObject()->activeSelf());
        EXPECT_EQ(cell->RewardNumText->text(), LocalizationMgr::GetText(key)) << key;
    }
}

TEST_F(RewardImageUITest, ATreasureBoxCellOpensItsTipAboveTheButton) {
    RewardImageUI* cell = NewCell();
    cell->LoadRewardInfo(ItemType::TREASURE_BOX, 4, false, 1.0f, false, false);
    EXPECT_EQ(cell->RewardNumText->text(), LocalizationMgr::GetText("Reward_shortname_chest"));
    EXPECT_TRUE(cell->PromoteBtnObj->activeSelf());
    Frames(1);
    ASSERT_TRUE(engine::ui::EventSystem::current().Click(cell->RewardBtnObj.get()));
    // The window is looked up by type, so a null result means that the click opened no tip.
    auto* tip = ui.FindWindow<RewardBoxTipUI>();
    ASSERT_NE(tip, nullptr);
    Frames(2);
    EXPECT_TRUE(tip->topContentTran->gameObject()->activeSelf());
    // The two objects sit in different windows, so their positions are compared, not their offsets
    // from a parent.
    EXPECT_EQ(tip->topContentTran->position(), cell->RewardBtnObj->transform()->position());
}

TEST_F(RewardImageUITest, TheMinimalIconCellIsNamedAfterTheKind) {
    EXPECT_EQ(RewardIconUI::KindName(ItemType::DIAMOND), "DIAMOND");
    EXPECT_EQ(RewardIconUI::KindName(ItemType::COMPLETE_CHAPTER), "COMPLETE_CHAPTER");
    // The number 36 is cast to a kind without a name; the answer is an empty string, not a
    // failure.
    EXPECT_EQ(RewardIconUI::KindName(static_cast<ItemType>(36)), "");
}

TEST_F(RewardImageUITest, ASetShowsItsBoxPictureAndNameAndANewRewardDestroysTheOldPicture) {
    RewardImageUI* cell = NewCell();
    cell->LoadRewardInfo(ItemType::SET, 1001, true, 1.0f, false, false);
    ASSERT_TRUE(cell->rewardObj);
    // The kind decides the parent: a set hangs under the box root, while the banner loaded below
    // hangs under the avatar root.
    EXPECT_EQ(cell->rewardObj->transform()->parent(), cell->BoxRootObj->transform());
    auto* frame = cell->rewardObj->GetComponent<PlayerImageReward>();
    ASSERT_NE(frame->icon->sprite, nullptr);
    EXPECT_EQ(frame->icon->sprite->name, "UI_Box1001");
    // The picture's own name label stays off, because the cell shows the name in its own text.
    EXPECT_FALSE(frame->name->gameObject()->activeSelf());
    EXPECT_EQ(cell->RewardNumText->text(), LocalizationMgr::GetNameText("model_name_1001"));

    // Keeps hold of the first picture after the cell has replaced its own reference, so that its
    // destruction can be seen.
    engine::Ref<engine::GameObject> old = cell->rewardObj;
    cell->LoadRewardInfo(ItemType::PLAYER_BANNER, 1002, true, 1.0f, false, true);
    // The old picture is expected to be gone after a frame, not straight after the call, so the
    // step comes before the check.
    engine.Step(1);
    EXPECT_FALSE(old);
    ASSERT_TRUE(cell->rewardObj);
    EXPECT_EQ(cell->rewardObj->transform()->parent(), cell->PlayerAvatorRootObj->transform());
    EXPECT_EQ(cell->RewardNumText->text(), LocalizationMgr::GetText("Reward_type_banner"));
    // A banner without its mask shows neither the frame's nor the item's image.
    auto* banner = cell->rewardObj->GetComponent<PlayerImageReward>();
    EXPECT_FALSE(banner->icon->enabled());
    auto* item = banner->root->gameObject()->GetComponentInChildren<PlayerImageUI>();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->image->enabled());
    // The sprite is assigned although the image is disabled: the banner was found and loaded, and
    // only its display is off.
    EXPECT_EQ(item->image->sprite->name, "Banner_1002");
}

} // namespace
} // namespace Game::UI
