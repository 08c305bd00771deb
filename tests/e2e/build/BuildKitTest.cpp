/*
 * Checks that the build scene's town controller writes the stage's step count to a file named
 * after the model and reads it back, and that its button handlers leave a running build alone. The
 * scene is reached through the home screen's start button; from there the controller is called
 * directly. The stage root's stepCount is the value that Save writes out and Load puts back.
 */
#include "tests/e2e/build/PlayFixture.h"

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "game/build/BuildSceneState.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/SceneTown.h"
#include "game/core/window/UIMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/MainLogicScene.h"
#include "game/ui/MainUI.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Game::Testing {
namespace {

class BuildKitTest : public PlayFixture {};

// The build scene's controller keeps the kit's level file of the model being built, and its kit
// buttons reach the kit (which has no dialogs in this scene, so they open nothing).
TEST_F(BuildKitTest, TheBuildControllerKeepsTheModelsLevelFileThroughTheKit) {
    engine::Screen::SetResolution(540, 960, false);
    Boot(true);
    ASSERT_TRUE(StepUntil([] { return Current<MainLogicScene>() && !Switching(); }, 30.0)) << "no home scene";
    PlayerMgr& player = *PlayerMgr::Instance();
    const int model = TableMgr::Instance()->setTable.GetItemByID(player.GetPlayerData()->curSetID)->model;
    ASSERT_TRUE(StepUntil([] { return UIMgr::Instance()->FindWindow<UI::MainUI>("MainUI") != nullptr; }, 10.0));
    auto* home = UIMgr::Instance()->FindWindow<UI::MainUI>("MainUI");
    ASSERT_TRUE(StepUntil([&] { return home->startBtn->gameObject()->activeInHierarchy(); }, 5.0));
    engine.Step();
    ASSERT_TRUE(play().Tap(*home->startBtn->gameObject()));
    ASSERT_TRUE(StepUntil([] { return Current<BuildSceneState>() && !Switching(); }, 30.0)) << "no build scene";
    auto* town = engine::Object::FindObjectOfType<BE::SceneTown>();
    ASSERT_TRUE(town && town->buildStageRoot);
    // For model 12 the name is "/Level12.dat"; the leading slash matters because the name is
    // appended straight to the data path.
    EXPECT_EQ(town->levelFileName, "/Level" + std::to_string(model) + ".dat");

    town->buildStageRoot->stepCount = 7;
    ASSERT_TRUE(town->Save());
    std::ifstream in(engine::Application::persistentDataPath() + town->levelFileName);
    std::stringstream text;
    text << in.rdbuf();
    // The closing quote is part of the search text, so a count of 70 would not pass for 7.
    EXPECT_NE(text.str().find("<StepCount value=\"7\""), std::string::npos) << text.str();
    // With the count back at 0, a 7 after Load can come only from the file.
    town->buildStageRoot->stepCount = 0;
    ASSERT_TRUE(town->Load());
    EXPECT_FALSE(town->firstRun);
    EXPECT_FALSE(town->InLoading);
    EXPECT_EQ(town->buildStageRoot->stepCount, 7);

    for (void (BE::SceneTown::*button)() :
         {&BE::SceneTown::OnButtonGemShop, &BE::SceneTown::OnButtonShop, &BE::SceneTown::OnButtonHouse,
          &BE::SceneTown::OnButtonOption, &BE::SceneTown::OnButtonAttack})
        (town->*button)();
    town->MessageBoxResult(1);
    // A frame runs before the checks, so a quit or scene change asked for by a handler has time to
    // show.
    engine.Step();
    EXPECT_FALSE(engine::Application::quitRequested());
    EXPECT_TRUE(Current<BuildSceneState>()) << "the build goes on";
}

} // namespace
} // namespace Game::Testing
