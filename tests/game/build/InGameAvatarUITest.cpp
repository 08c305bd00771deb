/*
 * Opens the in-game avatar window and checks that a choice reaches the player's data and, inside
 * the build scene, the HUD's skin. The constructor builds the stage and its HUD; the tests then
 * call the window's click handlers directly. The first test goes through the HUD's own button, the
 * second opens the window by name and cuts its link to the HUD.
 */
#include "tests/game/build/BuildFixture.h"

#include "game/build/BuildHud.h"
#include "game/build/BuildSkins.h"
#include "game/build/BuildingUI.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/window/UIScreenBlur.h"
#include "game/profile/InGameAvatarUI.h"
#include "game/profile/ProfileWindows.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

// The build stage's HUD with the in-game avatar window opened from its avatar button.
class InGameAvatarUITest : public BuildFixture {
protected:
    // Both template sets are registered before the stage and HUD are made, and one frame runs
    // between adding the HUD and its Init.
    InGameAvatarUITest() {
        BuildSkins::RegisterTemplates();
        UI::ProfileWindows::RegisterTemplates();
        scenes.EnterBuildStage(kModel);
        hud = BuildHud::AddTo(*BuildScene::BuildStage());
        engine.Step();
        hud->Init();
    }
    UI::InGameAvatarUI* OpenFromHud() {
        hud->OnAvatarBtnClick();
        return ui.FindWindow<UI::InGameAvatarUI>();
    }
    int Cells(const UI::InGameAvatarUI& window, int page) const {
        return static_cast<int>(window.choice.pages[static_cast<std::size_t>(page)].cells.size());
    }

    // Members are built before the constructor body, so the sound manager already exists when the
    // stage is entered.
    SoundEffectManager sounds;
    BuildingUI* hud = nullptr;
};

TEST_F(InGameAvatarUITest, TheHudsButtonOpensItAndAChoiceIsStoredAndPutOnTheHud) {
    player->AddAvatarItem(AvatarPartType::Tray, 1001, false);
    UI::InGameAvatarUI* window = OpenFromHud();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->buildingUI.get(), hud);
    ASSERT_NE(window->uIScreenBlur.get(), nullptr);
    EXPECT_TRUE(window->uIScreenBlur->isBlur); // the HUD opens it over a frozen, blurred screen
    window->OnTypeBtnClick(3);
    window->OnTypeBtnClick(0); // the lists are built once
    // Two cells are the default tray and the granted 1001; a list built again on a later click
    // could show more.
    EXPECT_EQ(Cells(*window, 3), 2);
    for (int page : {0, 1, 2}) EXPECT_EQ(Cells(*window, page), 1) << page; // the default item only
    const auto& trays = window->choice.pages[3].cells;
    EXPECT_TRUE(trays[0]->chooseObj == nullptr || trays[0]->chooseObj->activeSelf());

    // Kept to compare identity: the same skin object must remain after choosing the current tray,
    // and another must replace it after 1001.
    engine::GameObject* before = hud->traySkin.get();
    window->OnTrayClick(Data().playerInfo.ingameTray); // the tray in use: nothing
    EXPECT_EQ(hud->traySkin.get(), before);
    window->OnTrayClick(1001);
    EXPECT_EQ(Data().playerInfo.ingameTray, 1001);
    EXPECT_NE(hud->traySkin.get(), before);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportAvatarAction(14,0)"), 1);
}

TEST_F(InGameAvatarUITest, OutsideTheBuildSceneAChoiceIsOnlyStored) {
    player->AddAvatarItem(AvatarPartType::Drawing, 1002, false);
    auto* window = static_cast<UI::InGameAvatarUI*>(ui.Open("InGameAvatarUI"));
    ASSERT_NE(window, nullptr);
    // With no HUD linked, the click below has no skin to change, and the stored id is what remains
    // to be checked.
    window->buildingUI = nullptr;
    window->OnTypeBtnClick(0);
    window->OnDrawingClick(1002);
    EXPECT_EQ(Data().playerInfo.ingameDrawing, 1002);
}

} // namespace
} // namespace Game::Testing
