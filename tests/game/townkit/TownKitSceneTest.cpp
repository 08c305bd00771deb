/*
 * Builds the whole town scene and checks how buildings get placed: automatically, by a click on
 * the ground, and repeatedly until no more are allowed. Each placement touches several parts at
 * once, namely the tile map, the static resources, the workers and the recorded steps, and the
 * tests read these directly. The scene is created after the loaders, and the resources are reset
 * after each test.
 */
#include "game/townkit/TownKitScene.h"

#include "../LoaderModules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Input.h"
#include "game/townkit/BEWorkerManager.h"
#include "game/townkit/TBDatabase.h"
#include "game/townkit/TownResources.h"

#include <gtest/gtest.h>

namespace BE {
namespace {

class TownKitSceneTest : public ::testing::Test {
protected:
    // The scene's stock is kept in static displays, which outlive the scene itself.
    ~TownKitSceneTest() override { TownResources::Gold = TownResources::Elixir = TownResources::Gem = {}; }

    engine::testing::TestEngine harness;
    Game::Testing::LoaderModules loaders;
    TownKitScene* scene = TownKitScene::Create(2);
};

TEST_F(TownKitSceneTest, PlacedBuildingsBlockTheirTilesPayTheirPriceAndCountAsSteps) {
    Building* hall = scene->PlaceBuilding();
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->Type, 0);
    // (16 - 3) / 2 is 6.5, cut to 6, so the hall covers tiles 6 to 8 on both axes.
    EXPECT_EQ(hall->tilePos, engine::Vector2(6, 6)); // a 3 x 3 footprint nearest the middle of 16 x 16
    for (int x = 6; x < 9; ++x) {
        for (int y = 6; y < 9; ++y) EXPECT_EQ(scene->ground->AStar->tiles[x][y].state, 1);
    }
    // Any covered tile finds the building, not just the corner stored in tilePos.
    EXPECT_EQ(scene->ground->GetBuilding(7, 7), hall);
    EXPECT_EQ(scene->ground->WorkerManager->GetAvailableWorkerCount(), 1);
    Building* hut = scene->PlaceBuilding();
    ASSERT_NE(hut, nullptr);
    EXPECT_EQ(hut->Type, 1);
    // The target changes at once, while the shown number only runs towards it over later ticks, so
    // the target is the one to compare.
    EXPECT_DOUBLE_EQ(TownResources::Gem.GetTarget(), TownKitScene::kStartGems - 250);
    EXPECT_EQ(scene->levelFile->stepCount, 2);
}

TEST_F(TownKitSceneTest, AClickOnTheGroundSetsTheNextBuildingOnTheTileUnderIt) {
    harness.Step();
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The middle of a 3 x 3 footprint whose corner is tile (2, 3), turned into a screen point so
    // that the click takes the same way back.
    const engine::Vector3 centre = scene->ground->GetMovePos(scene->ground->gameObject(), {2, 3}, {3, 3});
    const engine::Vector3 screen = camera->WorldToScreenPoint(centre);
    engine::Input::PointerDown(-1, {screen.x, screen.y}); // the mouse
    // Press and release each get a step of their own at the same point, so the scene sees a click
    // and not a drag.
    harness.Step();
    engine::Input::PointerUp(-1, {screen.x, screen.y});
    harness.Step();
    ASSERT_EQ(scene->placedCount, 1);
    EXPECT_EQ(scene->ground->GetBuilding(2, 3)->tilePos, engine::Vector2(2, 3));
    // A refused placement returns null and must leave the count as it was.
    EXPECT_EQ(scene->PlaceBuildingAt(centre), nullptr); // taken
    EXPECT_EQ(scene->placedCount, 1);
}

TEST_F(TownKitSceneTest, TheTownStopsGrowingOnceEveryTypeHasItsFirstLevelShare) {
    // The loop ends when PlaceBuilding returns null; the limit of 50 stops it if that never
    // happens.
    int placed = 0;
    while (scene->PlaceBuilding() && placed < 50) ++placed;
    int allowed = 0; // what town-hall level 1 allows of each type that the stock pays for
    for (int type = 0; type < TBDatabase::GetBuildingTypeCount(); ++type)
        allowed += TBDatabase::GetBuildingType(type)->MaxCount[0];
    // Not an equality, since the stock may run out before every share is used.
    EXPECT_LE(placed, allowed);
    EXPECT_GT(placed, 5);
    // Checked for each type as well, because the total alone would hide one type going over while
    // another stays under.
    for (int type = 0; type < TBDatabase::GetBuildingTypeCount(); ++type)
        EXPECT_LE(scene->ground->GetBuildingCount(type), TBDatabase::GetBuildingType(type)->MaxCount[0]) << type;
}

} // namespace
} // namespace BE
