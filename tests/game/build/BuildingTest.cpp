#include "tests/game/build/BuildFixture.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/physics/BoxCollider.h"
#include "game/build/BuildStage.h"
#include "game/build/BuildingBox.h"
#include "game/build/MeshBox.h"
#include "game/build/TilesIcon.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

class BuildingTest : public BuildFixture {
protected:
    BE::Building* Brick(const std::string& design, int matId, bool loose, const engine::Vector3& at = {}) {
        engine::GameObject* object = ResourceMgr::Instance()->InstantiateUnder("Bricks/" + design, nullptr);
        object->transform()->SetPosition(at);
        auto* brick = object->GetComponent<BE::Building>();
        StageBrickInfo record;
        record.designID = design;
        record.matID = matId;
        brick->Init(record, loose);
        return brick;
    }
    // A ghost as the stage root makes it: placed pose, hidden, kinematic, boxes unplaced.
    BE::Building* Ghost(const std::string& design, int matId, const engine::Vector3& at) {
        BE::Building* ghost = Brick(design, matId, false, at);
        ghost->Landed = true;
        auto* relay = ghost->CentreRenderers().front()->gameObject();
        relay->tag = "Block";
        relay->AddComponent<MeshBox>();
        for (const auto& box : ghost->buildingBoxList) box->gameObject()->tag = "Building";
        return ghost;
    }
    static void Touch(BuildingBox& a, BuildingBox& b) {
        a.contacts.push_back(&b);
        b.contacts.push_back(&a);
    }
    static BuildingBox& BoxOf(BE::Building& brick) { return *brick.buildingBoxList.front(); }
};

TEST_F(BuildingTest, NoBaseSearchFollowsTouchingUnplacedBricks) {
    BE::Building* a = Brick("3004", 194, false);
    BE::Building* b = Brick("3004", 194, false);
    BE::Building* c = Brick("3004", 194, false);
    Touch(BoxOf(*a), BoxOf(*b));
    EXPECT_TRUE(a->IsNoBase());
    EXPECT_TRUE(b->IsNoBase());
    Touch(BoxOf(*b), BoxOf(*c));
    Touch(BoxOf(*c), BoxOf(*a)); // a ring ends the search
    EXPECT_TRUE(a->IsNoBase());
    c->buildDir = engine::Vector3(0.0f, -1.0f, 0.0f); // c rests on a placed brick
    EXPECT_FALSE(a->IsNoBase());
    EXPECT_FALSE(b->IsNoBase());
}

TEST_F(BuildingTest, PlacedBoxGivesTheGhostAboveItsBaseDirectionThroughPhysics) {
    BE::Building* placed = Brick("3001", 194, false, {0.0f, 0.0f, 0.0f});
    for (const auto& box : placed->buildingBoxList) box->gameObject()->tag = "Builded";
    BE::Building* ghost = Ghost("3001", 194, {0.0f, 1.2f, 0.0f});
    engine.Step(3);
    EXPECT_TRUE(ghost->HasBuildDir());
    EXPECT_NEAR(ghost->buildDir.y, -1.0f, 1e-4f);
    EXPECT_FALSE(ghost->IsNoBase());
}

TEST_F(BuildingTest, LooseBrickSnapsOnlyOntoAGhostOfItsDesignAndMaterial) {
    struct Case {
        const char* design;
        int material;
        bool snaps;
    };
    for (const Case& test : {Case{"3004", 194, true}, Case{"3004", 21, false}, Case{"3010", 194, false}}) {
        BE::Building* ghost = Ghost(test.design, test.material, {0.0f, 0.0f, 0.0f});
        ghost->buildDir = engine::Vector3(0.0f, -1.0f, 0.0f);
        BE::Building* brick = Brick("3004", 194, true, {0.0f, 0.0f, 0.0f});
        brick->rb->isKinematic = true;
        brick->mc->isTrigger = true;
        engine.Step(2);
        EXPECT_EQ(brick->buildingTarget.get() == ghost, test.snaps) << test.design << " " << test.material;
        ResourceMgr::Instance()->DestroyInstance(ghost->gameObject(), true);
        ResourceMgr::Instance()->DestroyInstance(brick->gameObject(), true);
    }
}

TEST_F(BuildingTest, GhostWithoutBaseAcceptsOnlyOnceRevealed) {
    BE::Building* ghost = Ghost("3004", 194, {0.0f, 0.0f, 0.0f});
    BE::Building* brick = Brick("3004", 194, true, {0.0f, 0.0f, 0.0f});
    brick->rb->isKinematic = true;
    brick->mc->isTrigger = true;
    engine.Step(2);
    EXPECT_FALSE(brick->buildingTarget);
    ghost->isNoBase = true;
    brick->gameObject()->SetActive(false); // re-entering raises the overlap again
    brick->gameObject()->SetActive(true);
    engine.Step(2);
    EXPECT_EQ(brick->buildingTarget.get(), ghost);
}

TEST_F(BuildingTest, SecondSnapIsIgnoredAndADynamicBrickDoesNotSnap) {
    BE::Building* first = Ghost("3004", 194, {0.0f, 0.0f, 0.0f});
    BE::Building* second = Ghost("3004", 194, {3.0f, 0.0f, 0.0f});
    BE::Building* brick = Brick("3004", 194, true, {0.0f, 5.0f, 0.0f});
    brick->MoveToTarget(first, false);
    EXPECT_FALSE(brick->buildingTarget) << "a falling brick does not snap";
    brick->rb->isKinematic = true;
    brick->MoveToTarget(first, false);
    brick->MoveToTarget(second, false);
    EXPECT_EQ(brick->buildingTarget.get(), first);
    EXPECT_FALSE(first->mc->enabled());
    EXPECT_TRUE(second->mc->enabled());
}

TEST_F(BuildingTest, LooseBrickFallingBelowTheLimitComesBack) {
    BE::Building* brick = Brick("3004", 194, true, {0.0f, -3.0f, 0.0f});
    brick->rb->isKinematic = true;
    engine.Step();
    EXPECT_EQ(brick->transform()->localPosition(), engine::Vector3(0.0f, 5.0f, 0.0f));
}

TEST_F(BuildingTest, DroppedLargeBrickTakesHalfItsBaseScale) {
    BE::Building* brick = Brick("3004", 194, true);
    brick->Large = true;
    brick->Land(false, true);
    brick->transform()->SetLocalScale(engine::Vector3(3.0f));
    brick->Land(false, false);
    EXPECT_EQ(brick->transform()->localScale(), engine::Vector3(0.5f));
    EXPECT_FALSE(brick->rb->isKinematic);
}

TEST_F(BuildingTest, MirroredLooseBrickRestsOnTheTray) {
    Start();
    BE::Building* brick = Brick("3001", 194, true);
    brick->transform()->SetParent(stage->iconRoot.get(), false);
    brick->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
    brick->baseScale = brick->transform()->localScale();
    brick->transform()->SetLocalPosition({0.0f, 4.0f, 0.0f});
    engine.StepSeconds(3.0);
    const float floor = stage->iconRoot->position().y;
    EXPECT_NEAR(brick->mc->bounds().min().y, floor, 0.05f);
    EXPECT_LT(brick->rb->velocity().y * brick->rb->velocity().y, 1e-3f);
}

class BuildStageTest : public BuildFixture {};

TEST_F(BuildStageTest, StepWithoutBricksKeepsAZeroCentre) {
    engine::GameObject* object = engine::GameObject::Create("Step");
    auto* step = object->AddComponent<BE::BuildStage>();
    step->Init(0);
    step->InitData();
    step->InitPos(object->transform());
    EXPECT_EQ(step->CenterPos(), engine::Vector3(0.0f));
    EXPECT_EQ(step->GetHeight(), 0.0f);
    EXPECT_EQ(step->Weight, 0);
}

TEST_F(BuildStageTest, StepCountsNormalBricksInItsWeightAndClosesOnce) {
    engine::GameObject* object = engine::GameObject::Create("Step");
    for (const char* design : {"3010", "3034", "3005", "missing"}) {
        engine::GameObject* placeholder = engine::GameObject::Create(design, object->transform());
        placeholder->transform()->SetLocalPosition({2.0f, 1.0f, 4.0f});
        placeholder->AddComponent<Bricks>()->matID = 194;
    }
    auto* step = object->AddComponent<BE::BuildStage>();
    step->Init(3);
    step->InitData();
    EXPECT_EQ(step->Weight, 3) << "3010 weighs 2, 3005 1, the big 3034 nothing";
    ASSERT_EQ(step->BrickCount(), 3);
    EXPECT_EQ(step->buildDataList.front().stepId, 3);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "designID missing not found"));
    step->InitPos(object->transform());
    EXPECT_NEAR(step->CenterPos().x, 2.0f, 1e-4f);
    EXPECT_EQ(step->CenterPos().y, 0.0f);
    EXPECT_TRUE(step->Close());
    EXPECT_FALSE(step->Close());
    auto* renderer = step->buildDataList.front().brickObject->GetComponentInChildren<engine::MeshRenderer>(true);
    EXPECT_EQ(renderer->sharedMaterial()->name, "CloseMat");
}

TEST_F(BuildStageTest, TrayIconCountsTwoBricksOfOneKind) {
    BE::TilesIcon::RegisterTemplate();
    engine::GameObject* object = ResourceMgr::Instance()->InstantiateUnder(BE::TilesIcon::kTemplatePath, nullptr);
    auto* icon = object->GetComponent<BE::TilesIcon>();
    icon->Add();
    icon->Add();
    EXPECT_EQ(icon->countTxt->text, "0/2");
    icon->Cost();
    EXPECT_EQ(icon->countTxt->text, "1/2");
    EXPECT_FALSE(icon->okIcon->activeSelf());
    icon->Cost();
    EXPECT_TRUE(icon->okIcon->activeSelf());
    EXPECT_FALSE(icon->countTxt->gameObject()->activeSelf());
}

} // namespace
} // namespace Game::Testing
