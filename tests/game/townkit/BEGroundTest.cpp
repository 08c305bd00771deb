/*
 * Exercises the grid ground of the town: conversion between tiles and world positions, the stack
 * of buildings in a cell, the search for a vacant spot, height probing and the lists kept per
 * building type. The fixture supplies a 10 x 10 ground of unit cells round the origin, and
 * buildings that carry a tile, a size and a landed flag. A building gets onto the cells through
 * OccupySet, which reads that flag to choose between adding and removing, so tests set the flag
 * before the call.
 */
#include "game/townkit/BEGround.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <string>

namespace BE {
namespace {

using engine::Vector2;
using engine::Vector3;

class BEGroundTest : public ::testing::Test {
protected:
    // Stays above ground: members are initialised in declaration order, and MakeGround needs a
    // running engine to create objects.
    engine::testing::TestEngine harness;
    BEGround* ground = MakeGround(Vector2(10.0f), Vector2(1.0f));

    // Keeps the object inactive until both sizes are set, so that code run on activation already
    // sees the final grid and unit.
    static BEGround* MakeGround(const Vector2& grid, const Vector2& unit) {
        engine::GameObject* object = engine::GameObject::Create("Ground");
        object->SetActive(false);
        auto* made = object->AddComponent<BEGround>();
        made->GridSize = grid;
        made->UnitSize = unit;
        object->SetActive(true);
        return made;
    }
    // Fills in the fields and nothing more: the ground does not know the building until a test
    // passes it on, and its transform is not moved to the tile.
    Building* MakeBuilding(const std::string& name, const Vector2& tile, const Vector2& size, bool landed = true) {
        auto* building = engine::GameObject::Create(name)->AddComponent<Building>();
        building->tilePos = tile;
        building->tileSize = size;
        building->Landed = landed;
        return building;
    }
};

TEST_F(BEGroundTest, TilesAndPositionsConvertAndClampAtTheEdges) {
    // Ten unit cells centred on the origin span -5 to 5, so the centre of tile 0 lies at -5 + 0.5
    // = -4.5 and that of tile 9 at 4.5.
    EXPECT_EQ(ground->TilePosToWorldPos(Vector2(0, 0)), Vector3(-4.5f, 0.01f, -4.5f));
    EXPECT_EQ(ground->TilePosToWorldPos(Vector2(9, 9)), Vector3(4.5f, 0.01f, 4.5f));
    EXPECT_EQ(ground->TilePosToWorldPos(Vector2(12, 3)), ground->TilePosToWorldPos(Vector2(9, 3)));
    // A 2 x 2 footprint at tile 9 would stick out, so it is pulled back to tile 8; its centre is
    // then at -5 + 8 + 1 = 4.
    EXPECT_EQ(ground->GetMovePos(ground->gameObject(), Vector2(9, 9), Vector2(2, 2)), Vector3(4.0f, 0.01f, 4.0f));
    EXPECT_EQ(ground->GetMovePos(nullptr, Vector2(3, 3), Vector2(1, 1)), Vector3(0.0f));
    // The expected tile is the lowest one of the footprint, clamped so that the whole size fits: 3
    // x 2 far outside gives 10 - 3 = 7 and 10 - 2 = 8. Positions between centres drop to the lower
    // tile: z = 3.2 is 7.7 units past -4.5 and gives 7.
    struct Case {
        Vector3 position;
        Vector2 size;
        Vector2 tile;
    } cases[] = {
        {{-4.5f, 0, -4.5f}, {1, 1}, {0, 0}},  {{4.5f, 0, 4.5f}, {1, 1}, {9, 9}}, {{-50, 0, 3.2f}, {1, 1}, {0, 7}},
        {{50, 0, -50}, {1, 1}, {9, 0}},       {{0, 0, 0}, {2, 2}, {4, 4}},       {{40, 0, 40}, {3, 2}, {7, 8}},
        {{-3.51f, 0, 0.49f}, {1, 1}, {1, 5}}, // -3.51 -> -3.5, one unit in; 0.49 -> 0.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.position.x) + "," + testing::PrintToString(c.position.z));
        EXPECT_EQ(ground->GetTilePos(c.position, c.size), c.tile);
    }
}

TEST_F(BEGroundTest, OneDecimalRoundingTakesTiesToEvenAndASmallUnitGivesTileZero) {
    // Rounding ties away from zero would turn -7.05 into -7.1, which is 1.9 past -9 and still tile
    // 0, so the expected 1 tells the two roundings apart.
    BEGround* wide = MakeGround(Vector2(10.0f), Vector2(2.0f)); // first placement at -9
    // -7.05 x 10 is exactly -70.5 in float: the tie goes to -70, so -7.0 lies two units in (tile 1).
    EXPECT_EQ(wide->GetTilePos(Vector3(-7.05f, 0, -7.15f), Vector2(1, 1)), Vector2(1, 0));
    BEGround* fine = MakeGround(Vector2(10.0f), Vector2(0.5f));
    EXPECT_EQ(fine->GetTilePos(Vector3(2.0f, 0, -2.0f), Vector2(1, 1)), Vector2(0, 0));
}

TEST_F(BEGroundTest, StackedCellsKnowTheirTopmostBuilding) {
    Building* base = MakeBuilding("Base", Vector2(2, 2), Vector2(2, 2));
    ground->OccupySet(*base);
    EXPECT_FALSE(ground->IsCovered(*base));
    EXPECT_FALSE(ground->IsVacant(Vector2(3, 3), Vector2(1, 1)));
    // Cells (4, 2) and (4, 3) lie right beside the base, so this fails if a footprint is taken one
    // cell too wide.
    EXPECT_TRUE(ground->IsVacant(Vector2(4, 2), Vector2(1, 2)));
    Building* top = MakeBuilding("Top", Vector2(3, 3), Vector2(1, 1));
    ground->OccupySet(*top);
    // One shared cell, (3, 3), is enough to cover the base, although nothing stands on its other
    // three.
    EXPECT_TRUE(ground->IsCovered(*base));
    EXPECT_FALSE(ground->IsCovered(*top));
    EXPECT_EQ(ground->GetBuilding(3, 3), top);
    EXPECT_EQ(ground->GetBuilding(2, 2), base);
    EXPECT_EQ(ground->GetBuilding(-1, 0), nullptr);
    EXPECT_EQ(ground->GetBuilding(0, 10), nullptr);

    // With Landed cleared, the same call takes the building off its cells, and the base is topmost
    // again.
    top->Landed = false;
    ground->OccupySet(*top);
    EXPECT_FALSE(ground->IsCovered(*base));
    base->Landed = true;
    ground->OccupySet(*base); // nothing stops a second landing: listed twice
    EXPECT_EQ(ground->Cells[2][2].size(), 2u);
    // A removal takes out one entry per cell, so one of the two listings remains.
    base->Landed = false;
    ground->OccupySet(*base);
    EXPECT_EQ(ground->Cells[2][2].size(), 1u);
}

TEST_F(BEGroundTest, FootprintsReachingPastTheGridSkipTheCellsOutside) {
    Building* edge = MakeBuilding("Edge", Vector2(9, 9), Vector2(2, 2));
    // The footprint spans 9 to 10 on both axes, so (9, 9) is its one cell on the grid.
    ground->OccupySet(*edge);
    EXPECT_EQ(ground->GetBuilding(9, 9), edge);
    EXPECT_FALSE(ground->IsCovered(*edge));
    EXPECT_FALSE(ground->IsVacant(Vector2(8, 8), Vector2(2, 2)));
    // Cells outside are skipped rather than counted as taken, so true does not tell that the tile
    // lies on the grid.
    EXPECT_TRUE(ground->IsVacant(Vector2(12, 12), Vector2(1, 1)));
}

TEST_F(BEGroundTest, VacantSpotIsTheFreeTileNearestTheGroundEarliestOnTies) {
    Building* first = MakeBuilding("First", Vector2(0, 0), Vector2(2, 2), false);
    ASSERT_TRUE(ground->MoveToVacantTilePos(*first));
    // A 2 x 2 footprint at (4, 4) has its centre exactly on the ground's origin, so the nearest
    // spot is the reference tile itself.
    EXPECT_EQ(first->tilePos, Vector2(4, 4));
    EXPECT_EQ(first->transform()->localPosition(), Vector3(0.0f, 0.01f, 0.0f));

    ground->transform()->SetLocalPosition(Vector3(-5.0f, 0.0f, -5.0f)); // reference tile (0, 0)
    // Taking (0, 0) rules out the reference tile, while a 2 x 2 footprint starting at (1, 0) or
    // (0, 1) avoids that cell.
    ground->OccupySet(*MakeBuilding("Corner", Vector2(0, 0), Vector2(1, 1)));
    Building* second = MakeBuilding("Second", Vector2(0, 0), Vector2(2, 2), false);
    ASSERT_TRUE(ground->MoveToVacantTilePos(*second));
    EXPECT_EQ(second->tilePos, Vector2(1, 0)); // (1, 0) and (0, 1) are as near; row 0 comes first
}

TEST_F(BEGroundTest, FullGroundLeavesTheBuildingWhereItWas) {
    BEGround* small = MakeGround(Vector2(2.0f), Vector2(1.0f));
    small->OccupySet(*MakeBuilding("Cover", Vector2(0, 0), Vector2(2, 2)));
    Building* late = MakeBuilding("Late", Vector2(1, 1), Vector2(1, 1), false);
    // A distinct position lets the last check show that a failed search leaves the transform alone
    // as well as the tile.
    late->transform()->SetLocalPosition(Vector3(7.0f));
    EXPECT_FALSE(small->MoveToVacantTilePos(*late));
    EXPECT_EQ(late->tilePos, Vector2(1, 1));
    EXPECT_EQ(late->transform()->localPosition(), Vector3(7.0f));
}

TEST_F(BEGroundTest, HeightIsTheHighestHitUnderTheFootprintButTheBuildingsOwnParts) {
    Building* building = MakeBuilding("House", Vector2(0, 0), Vector2(2, 1));
    // A child of the building, higher than the other boxes: if it were not skipped, the height
    // would come out above 5.
    auto* own = engine::GameObject::Create("OwnBox", building->transform())->AddComponent<engine::BoxCollider>();
    own->transform()->SetPosition(Vector3(-4.5f, 5.0f, -4.5f));
    auto* low = engine::GameObject::Create("Low")->AddComponent<engine::BoxCollider>();
    low->transform()->SetPosition(Vector3(-4.5f, 0.5f, -4.5f)); // top at 1
    auto* high = engine::GameObject::Create("High")->AddComponent<engine::BoxCollider>();
    high->transform()->SetPosition(Vector3(-3.5f, 1.5f, -4.5f)); // top at 2, under the second cell
    EXPECT_NEAR(ground->GetHeight(*building), 2.0f, 0.01f);      // Bullet keeps a small margin round boxes
    // No box lies under this footprint, so the height falls back to 0.
    EXPECT_FLOAT_EQ(ground->GetHeight(*MakeBuilding("Far", Vector2(8, 8), Vector2(1, 1))), 0.0f);
}

TEST_F(BEGroundTest, TypeListsGrowOnDemandAndTolerateUnknownTypes) {
    engine::GameObject* prefab = engine::GameObject::Create("Hut");
    prefab->SetActive(false);
    auto* design = prefab->AddComponent<Building>();
    design->Type = 4;
    design->BricksID = "3005";
    design->matID = 26;
    Building* added = ground->BuildingAdd(prefab);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(ground->GetBuildingCount(4), 1);
    // A type without buildings, a negative type and one past the end of the lists count as 0
    // instead of causing an out-of-range access.
    EXPECT_EQ(ground->GetBuildingCount(2), 0);
    EXPECT_EQ(ground->GetBuildingCount(-1), 0);
    EXPECT_EQ(ground->GetBuildingCount(40), 0);
    ground->BuildingListing();
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Log, "Building Type:4 Hut(Clone)"));

    Building* stranger = MakeBuilding("Stranger", Vector2(0, 0), Vector2(1, 1));
    stranger->Type = 30;
    // Never added, so the search yields -1 and the lists stay as they are: the next removal still
    // finds the hut at index 0.
    ground->BuildingRemove(*stranger);
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Log, "idx:-1"));
    ground->BuildingRemove(*added);
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Log, "idx:0"));
    EXPECT_EQ(ground->GetBuildingCount(4), 0);

    EXPECT_EQ(added->buildData->designID, "3005"); // a record of its own design
    EXPECT_EQ(added->matID, 26);
    auto* town = engine::GameObject::Create("Town")->AddComponent<SceneTown>();
    ground->sceneTown = town;
    // While a building is selected in the town, BuildingAdd refuses with null; clearing the
    // selection lets it add again.
    town->buildingSelected = stranger;
    EXPECT_EQ(ground->BuildingAdd(prefab), nullptr);
    town->buildingSelected = nullptr;
    EXPECT_NE(ground->BuildingAdd(prefab), nullptr);
}

} // namespace
} // namespace BE
