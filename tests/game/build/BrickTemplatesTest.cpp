/*
 * Checks the brick assets registered from the game's tables: that each row of the bricks table has
 * one, that its parts are wired together, that its contact box touches the right neighbours, and
 * that it survives being saved and read back. The fixture loads the tables and registers the
 * templates before each test, and most checks then work on instantiated copies loaded by resource
 * path.
 */
#include "game/build/BrickTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/TemplateFile.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/TestEngine.h"
#include "game/build/Bricks.h"
#include "game/build/Building.h"
#include "game/build/BuildingBox.h"
#include "game/build/GroupRoot.h"
#include "game/tables/TableMgr.h"
#include "tests/game/LoaderModules.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

class BrickTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tables have to be loaded first, since the templates are registered from them.
        tables_.LoadTables(tables_.GetTableList());
        BrickTemplates::RegisterAll(tables_);
    }
    // Returns a fresh copy for each call, so a test can move one brick without disturbing another;
    // an unknown design gives null.
    static engine::GameObject* Brick(const std::string& design) {
        engine::GameObject* source = engine::Resources::Load<engine::GameObject>("Bricks/" + design);
        return source ? engine::Instantiate(source) : nullptr;
    }

    // Members are built in this order and destroyed in reverse, so the engine harness exists
    // before the loaders and tables and outlives them.
    engine::testing::TestEngine harness_;
    Testing::LoaderModules loaders_;
    TableMgr tables_;
};

TEST_F(BrickTemplatesTest, EveryBricksRowHasItsAsset) {
    for (const Bricks_TableItem* row : tables_.bricksTable.Items()) {
        // The path comes from the row itself, so this also checks that the table's prefab entry
        // matches a registered asset.
        engine::GameObject* source = engine::Resources::Load<engine::GameObject>(row->prefab);
        ASSERT_NE(source, nullptr) << row->id;
        auto* brick = source->GetComponent<BE::Building>();
        ASSERT_NE(brick, nullptr) << row->id;
        auto* filter = brick->goCenter->GetComponentInChildren<engine::MeshFilter>(true);
        ASSERT_NE(filter->sharedMesh, nullptr) << row->id;
        // Comparing the name with the row's id catches a brick that has a mesh, but that of
        // another design.
        EXPECT_EQ(filter->sharedMesh->name, row->id);
    }
    for (const char* path : {"Buildings/Bricks", "Prefabs/Buildings/GroupRoot", "Prefabs/Buildings/StageRoot",
                             "Prefabs/Buildings/StepRoot"})
        EXPECT_NE(engine::Resources::Load<engine::GameObject>(path), nullptr) << path;
}

TEST_F(BrickTemplatesTest, BrickAssetHasItsPartsWired) {
    engine::GameObject* object = Brick("3001");
    ASSERT_NE(object, nullptr);
    auto* brick = object->GetComponent<BE::Building>();
    EXPECT_EQ(brick->modelPoint->transform()->localPosition(), engine::Vector3(0.0f, 0.6f, 0.0f));
    EXPECT_EQ(brick->boxRoot->transform()->childCount(), 1);
    auto* box = brick->boxRoot->GetComponentInChildren<BuildingBox>(true);
    // The box must point to the brick of this very copy; a link still leading to the source asset
    // would fail here.
    EXPECT_EQ(box->building.get(), brick);
    auto* trigger = box->GetComponent<engine::BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger);
    const engine::Vector3 size = trigger->size;
    // With bricks 2 units wide along x and 1.2 high, as the stacking test places them, the box is
    // 0.1 narrower and 0.1 taller than the brick. It therefore reaches into a brick above or below
    // but not into one beside it.
    EXPECT_NEAR(size.x, 1.9f, 1e-5f);
    EXPECT_NEAR(size.y, 1.3f, 1e-5f);
    EXPECT_NEAR(size.z, 3.9f, 1e-5f);
    auto* hull = brick->goCenter->GetComponentInChildren<engine::MeshCollider>(true);
    ASSERT_NE(hull, nullptr);
    EXPECT_TRUE(hull->convex);
    EXPECT_TRUE(object->GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_TRUE(brick->buildAnim->HasState("correctpoint"));
    EXPECT_FALSE(brick->pushEff->activeSelf());
    EXPECT_NEAR(brick->correctEff->transform()->localPosition().y, 1.1f, 1e-5f);
    EXPECT_EQ(brick->stickerMat, nullptr);
    // The plain brick above has no sticker material, while this design must have one.
    EXPECT_NE(Brick("3068bp01")->GetComponent<BE::Building>()->stickerMat, nullptr);
}

TEST_F(BrickTemplatesTest, ContactBoxOfABrickRestingOnAnotherOverlapsIt) {
    engine::GameObject* lower = Brick("3001");
    engine::GameObject* upper = Brick("3020");
    upper->transform()->SetLocalPosition({0.0f, 1.2f, 0.0f}); // one brick high
    auto boxOf = [](engine::GameObject* object) {
        return object->GetComponentInChildren<engine::BoxCollider>(true)->bounds();
    };
    // Top of the lower box minus bottom of the upper one: a positive result is the depth by which
    // they overlap. Each of the two boxes contributes one kBoxOverlap.
    const float overlap = boxOf(lower).max().y - boxOf(upper).min().y;
    EXPECT_NEAR(overlap, 2.0f * BrickTemplates::kBoxOverlap, 1e-4f);
    engine::GameObject* beside = Brick("3001");
    beside->transform()->SetLocalPosition({2.0f, 0.0f, 0.0f}); // the next two studs along x
    // Both boxes are 1.9 wide and lie 2.0 apart, which leaves a gap of 0.1, so neighbours side by
    // side do not touch.
    EXPECT_LT(boxOf(lower).max().x, boxOf(beside).min().x);
}

TEST_F(BrickTemplatesTest, SavedBrickReadsBackWithItsCollidersAndBody) {
    engine::GameObject* factory = engine::Resources::Load<engine::GameObject>("Bricks/3001");
    // The round trip goes through JSON text in memory, and the copy is made from what was read,
    // not from the registered asset.
    auto read = engine::TemplateFile::FromJson(engine::TemplateFile::ToJson(*factory));
    ASSERT_TRUE(read) << read.Error();
    engine::GameObject* fromFile = engine::Instantiate(read.Value());
    EXPECT_TRUE(fromFile->GetComponentInChildren<engine::BoxCollider>(true)->isTrigger);
    EXPECT_EQ(fromFile->GetComponentInChildren<engine::MeshCollider>(true)->sharedMesh->name, "3001");
    EXPECT_TRUE(fromFile->GetComponent<engine::Rigidbody>()->isKinematic);
    auto* brick = fromFile->GetComponent<BE::Building>();
    // References between parts must be restored within the new copy, so the box has to find its
    // own brick again.
    EXPECT_EQ(brick->boxRoot->GetComponentInChildren<BuildingBox>(true)->building.get(), brick);
    EXPECT_EQ(brick->modelPoint->transform()->localPosition(), engine::Vector3(0.0f, 0.6f, 0.0f));
    EXPECT_EQ(brick->buildAnim, nullptr); // animator controllers are built in code, not saved
}

} // namespace
} // namespace Game
