/*
 * Tests the popup that lists received rewards, from the cell made for each one to what happens on
 * closing. A test opens it with a list of RewardItem, reads the cells below rewardRoot in the
 * order of that list, and may then close it, which runs OnCloseAction and hands the currencies to
 * RewardCollectUI to fly. What a reward's number means depends on its type: an amount, minutes, or
 * the id of a model or avatar item, and the cell's text and picture follow from that.
 */
#include "game/ui/PlayerGetRewardUI.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/LocalizationMgr.h"
#include "game/profile/PlayerImageUI.h"
#include "game/ui/PlayerGetRewardItem.h"
#include "game/ui/PlayerImageReward.h"
#include "game/ui/RewardBoxTipUI.h"
#include "game/ui/RewardCollectUI.h"
#include "tests/game/ui/ScreenFixture.h"

namespace Game::UI {
namespace {

// The name of the instantiated object, needed for hierarchy paths in Click. Opening and looking up
// windows goes by the bare name without the suffix.
constexpr const char* kPopup = "PlayerGetRewardUI(Clone)";

class PlayerGetRewardUITest : public Testing::ScreenFixture {
protected:
    // The list travels as the window's parameter and must be exactly this vector type; another
    // type shows no cells. The cast is unchecked, so the name has to stay that of a
    // PlayerGetRewardUI window.
    PlayerGetRewardUI* OpenPopup(std::vector<RewardItem> rewards) {
        return static_cast<PlayerGetRewardUI*>(ui.Open("PlayerGetRewardUI", rewards));
    }
    static std::vector<PlayerGetRewardItem*> Cells(PlayerGetRewardUI* popup) {
        return popup->rewardRoot->gameObject()->GetComponentsInChildren<PlayerGetRewardItem>();
    }
};

TEST_F(PlayerGetRewardUITest, ClosingFliesTheSummedCurrenciesAndNothingForAvatarItems) {
    // The balance already includes the rewards. The flying counter therefore starts at 20 - (3 +
    // 2) = 15 and has the five diamonds still to come.
    player->SetCurrency(CurrencyType::DIAMOND, 20, false);
    PlayerGetRewardUI* popup =
        OpenPopup({{ItemType::DIAMOND, 3}, {ItemType::DIAMOND, 2}, {ItemType::PLAYER_BANNER, 4}});
    ASSERT_NE(popup, nullptr);
    const auto cells = Cells(popup);
    // Equal currencies are summed for the flight but not in the list: the two diamond rewards keep
    // a cell each.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->itemCount->text(), "3");
    EXPECT_EQ(cells[0]->itemIcon->sprite->name, "ui_diamond");
    // The banner's 4 is not shown as an amount; the cell names the kind of item instead.
    EXPECT_EQ(cells[2]->itemCount->text(), LocalizationMgr::GetText("Reward_type_banner"));
    EXPECT_FALSE(cells[2]->itemIcon->enabled());
    EXPECT_EQ(popup->countText->text(), LocalizationMgr::GetTextFormat("Reward_tips_text", 3));

    int closeActions = 0;
    popup->OnCloseAction = [&] { ++closeActions; };
    ASSERT_TRUE(Click(std::string(kPopup) + "/Panel/CloseButton"));
    EXPECT_EQ(closeActions, 1);
    EXPECT_FALSE(IsOpen("PlayerGetRewardUI"));
    auto* collect = ui.FindWindow<RewardCollectUI>();
    ASSERT_NE(collect, nullptr);
    Frames(8);
    ASSERT_EQ(collect->counters.size(), 1u);
    EXPECT_EQ(collect->counters.at(ItemType::DIAMOND)->valueText->text(), "15");
    // The sum of 5 is split into five icons worth 1 each, which together make up the difference
    // between 15 and 20.
    EXPECT_EQ(collect->flyingIcons.size(), 5u);
    EXPECT_FLOAT_EQ(collect->flyingIcons[0]->amount, 1.0f);
}

TEST_F(PlayerGetRewardUITest, AnEmptyOrWrongParameterShowsNoCellsAndStillRunsTheCloseAction) {
    // A string is not a reward list, so the popup must treat it like an empty one and still open.
    auto* popup = static_cast<PlayerGetRewardUI*>(ui.Open("PlayerGetRewardUI", std::string("nothing")));
    EXPECT_TRUE(Cells(popup).empty());
    int closeActions = 0;
    popup->OnCloseAction = [&] { ++closeActions; };
    popup->OnCloseBtnClick();
    EXPECT_EQ(closeActions, 1);
    EXPECT_EQ(ui.FindWindow<RewardCollectUI>(), nullptr); // nothing to fly
}

TEST_F(PlayerGetRewardUITest, CellTextsByKind) {
    PlayerGetRewardUI* popup = OpenPopup({{ItemType::UNLIMIT_POWER, 30},
                                          {ItemType::TREASURE_BOX, 2},
                                          {ItemType::SET, 1001},
                                          {ItemType::INGAME_TRAY, 1}});
    const auto cells = Cells(popup);
    ASSERT_EQ(cells.size(), 4u);
    // The 30 is a duration in minutes here, so the unit follows the number.
    EXPECT_EQ(cells[0]->itemCount->text(), "30" + LocalizationMgr::GetText("time_unit_min"));
    EXPECT_EQ(cells[0]->itemIcon->sprite->name, "ui_powerunlimited2");
    EXPECT_FALSE(cells[0]->itemBtn->activeSelf());
    EXPECT_EQ(cells[1]->itemCount->text(), LocalizationMgr::GetText("Reward_shortname_chest"));
    EXPECT_TRUE(cells[1]->itemBtn->activeSelf());
    EXPECT_EQ(cells[1]->itemIcon->sprite->name, "ui_box");
    // A set's number is the id of its model, so no count is shown for it.
    EXPECT_FALSE(cells[2]->itemCount->gameObject()->activeSelf());
    EXPECT_FALSE(cells[2]->itemBtn->activeSelf());
    EXPECT_EQ(PlayerGetRewardItem::CellTemplate(ItemType::INGAME_TRAY), "UI/PlayerGetRewardIcon");
    EXPECT_FLOAT_EQ(PlayerGetRewardItem::CellScale(ItemType::INGAME_TRAY), 0.25f);
}

TEST_F(PlayerGetRewardUITest, TheBoxInfoButtonOpensTheTipAboveIt) {
    PlayerGetRewardUI* popup = OpenPopup({{ItemType::TREASURE_BOX, 2}});
    PlayerGetRewardItem* cell = Cells(popup).front();
    ASSERT_TRUE(engine::ui::EventSystem::current().Click(cell->itemBtn.get()));
    auto* tip = ui.FindWindow<RewardBoxTipUI>();
    ASSERT_NE(tip, nullptr);
    // The tip gets two frames before its placement is compared with the button's.
    Frames(2);
    EXPECT_TRUE(tip->topContentTran->gameObject()->activeSelf());
    EXPECT_FALSE(tip->leftContentTran->gameObject()->activeSelf());
    EXPECT_EQ(tip->topContentTran->position(), cell->itemBtn->transform()->position());
    tip->OnTipUiBtnClick();
    EXPECT_FALSE(IsOpen("RewardBoxTipUI"));
}

TEST_F(PlayerGetRewardUITest, TheHandShowsOnlyAtLevelTwo) {
    for (int level : {1, 2, 3}) {
        // The level has to be set before opening, and the popup is closed at the end of each round
        // so that the next one opens with its own level.
        Data().playerInfo.playerLevel = level;
        PlayerGetRewardUI* popup = OpenPopup({{ItemType::COIN, 5}});
        EXPECT_EQ(popup->HandObj->activeSelf(), level == 2) << level;
        ui.Close("PlayerGetRewardUI");
    }
}

TEST_F(PlayerGetRewardUITest, ASetCellLoadsTheModelsBoxInTheUiLayer) {
    PlayerGetRewardUI* popup = OpenPopup({{ItemType::SET, 1001}});
    PlayerGetRewardItem* cell = Cells(popup).at(0);
    EXPECT_FALSE(cell->itemCount->gameObject()->activeSelf());
    engine::Transform* icon = cell->itemIcon->transform();
    // The box arrives some time after the cell is built, so this waits up to a second for a child.
    // RunUntil gives a negative value if the time runs out, which fails the assertion before
    // GetChild is used.
    ASSERT_GE(RunUntil([&] { return icon->childCount() > 0; }, 1.0), 0.0);
    engine::GameObject* box = icon->GetChild(0)->gameObject();
    EXPECT_EQ(box->name, "UIPexoBox1001(Clone)");
    const auto* renderer = box->GetComponentInChildren<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Children do not take over their parent's layer, so the nested renderer is checked as well as
    // the root. A renderer left on another layer would be missed by a camera that draws the UI
    // layer alone.
    EXPECT_EQ(renderer->gameObject()->layer, 5);
    EXPECT_EQ(box->layer, 5);
}

TEST_F(PlayerGetRewardUITest, AvatarCellsShowTheItemsPictureInTheirFrameAsTheFirstChild) {
    PlayerGetRewardUI* popup = OpenPopup({{ItemType::PLAYER_ICON, 1001}, {ItemType::INGAME_TRAY, 1002}});
    const auto cells = Cells(popup);
    ASSERT_EQ(cells.size(), 2u);
    struct Case {
        PlayerGetRewardItem* cell;
        float scale;
        const char* picture;
        // The picture's name joins the kind and the item's id, as in Tray_1002, while this key
        // names the kind in the cell's text.
        const char* label;
    } cases[] = {{cells[0], 1.0f, "Icon_1001", "Reward_type_icon"}, {cells[1], 0.25f, "Tray_1002", "Reward_type_tray"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // Looks at the first child on purpose: a frame added behind the cell's other children
        // would give null here.
        auto* frame = c.cell->transform()->GetChild(0)->gameObject()->GetComponent<PlayerImageReward>();
        ASSERT_NE(frame, nullptr);
        EXPECT_FLOAT_EQ(frame->root->localScale().x, c.scale);
        auto* item = frame->root->gameObject()->GetComponentInChildren<PlayerImageUI>();
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->image->sprite, nullptr);
        EXPECT_EQ(item->image->sprite->name, c.picture);
        // The frame has a name label of its own, which stays hidden because the cell's text
        // already names the kind.
        EXPECT_FALSE(frame->name->gameObject()->activeSelf());
        EXPECT_EQ(c.cell->itemCount->text(), LocalizationMgr::GetText(c.label));
    }
}

} // namespace
} // namespace Game::UI
