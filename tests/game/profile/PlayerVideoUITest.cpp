/*
 * Checks the marks and the taps of a single choice cell, built from its template without a window
 * around it. The cell reads ownership, use and the current item from the player. A tap marks a new
 * item as used and passes the id to the cell's callback.
 */
#include "game/profile/PlayerVideoUI.h"
#include "game/profile/PlayerImageUI.h"
#include "tests/game/ui/HomeFixture.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

// Video choice cells of banner items for a new player (banner 9999 current and owned).
class PlayerVideoUITest : public Testing::HomeFixture {
protected:
    // The kind is set before Init, because Init receives just the row. The id must exist for
    // banners, as the row is dereferenced unchecked.
    PlayerVideoUI& Cell(int id) {
        engine::GameObject* root = engine::GameObject::Create("Cell" + std::to_string(id));
        PlayerVideoUI::BuildTemplate(*root);
        auto* cell = root->GetComponent<PlayerVideoUI>();
        cell->type = AvatarPartType::Banner;
        cell->Init(*PlayerImageUI::RowOf(AvatarPartType::Banner, id));
        return *cell;
    }
};

TEST_F(PlayerVideoUITest, MarksFollowOwnershipUseAndTheCurrentItemOfTheCellsKind) {
    player->AddAvatarItem(AvatarPartType::Banner, 1001, false);
    player->AddAvatarItem(AvatarPartType::Banner, 1002, false);
    player->SetAvatarItemUsed(AvatarPartType::Banner, 1002);
    player->AddAvatarItem(AvatarPartType::Icon, 1001, true);
    player->UseAvatarItem(AvatarPartType::Icon, 1001); // the icon's id is no banner choice
    struct Case {
        int id;
        bool chosen, fresh;
    };
    // 9999 is current and so chosen. 1001 is owned but unused and shows the red point, 1002 was
    // marked used, and 1003 is not owned, so neither of these two shows a mark.
    const Case cases[] = {{9999, true, false}, {1001, false, true}, {1002, false, false}, {1003, false, false}};
    for (const Case& each : cases) {
        PlayerVideoUI& cell = Cell(each.id);
        EXPECT_EQ(cell.chooseObj->activeSelf(), each.chosen) << each.id;
        EXPECT_EQ(cell.redPointObj->activeSelf(), each.fresh) << each.id;
        EXPECT_NE(cell.image->sprite.get(), nullptr) << each.id;
    }
}

TEST_F(PlayerVideoUITest, ATapOnANewItemMarksItUsedAndReportsItOnce) {
    player->AddAvatarItem(AvatarPartType::Banner, 1001, false);
    PlayerVideoUI& cell = Cell(1001);
    std::vector<int> clicked;
    cell.OnClickAction = [&](int id) { clicked.push_back(id); };
    cell.OnClick();
    EXPECT_TRUE(player->GetAvatarItem(AvatarPartType::Banner, 1001)->isUse);
    // The test's callback only records ids, so the cell is refreshed here before its red point is
    // checked.
    cell.UpdateChoose();
    EXPECT_FALSE(cell.redPointObj->activeSelf());
    cell.OnClick();
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportAvatarAction(3,1001)"), 1) << "only while the item was new";
    // Both taps reach the callback, although just the first one was reported.
    EXPECT_EQ(clicked, (std::vector<int>{1001, 1001}));
}

} // namespace
} // namespace Game
