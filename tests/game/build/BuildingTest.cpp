/*
 * Tests the bricks of a build, the steps and part roots that hold them, the drag and landing
 * logic, the tray icon and the option panel. Loose bricks are the ones the player moves; ghosts
 * mark where they belong. A loose brick that overlaps a matching ghost takes it as buildingTarget
 * and then lands, but a ghost accepts only with a build direction towards a base or with isNoBase
 * set. Object tags tell placed, unplaced and ghost parts apart. Overlaps are found by physics, so
 * tests step the engine before they read them, while others fill the contacts by hand.
 */
#include "tests/game/build/BuildFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/EventSystem.h"
#include "game/build/BuildHud.h"
#include "game/build/BuildStage.h"
#include "game/build/BuildingBox.h"
#include "game/build/BuildingOptRoot.h"
#include "game/build/BuildingUI.h"
#include "game/build/MeshBox.h"
#include "game/build/RandomShow.h"
#include "game/build/StageRoot.h"
#include "game/build/TilesIcon.h"
#include "game/tasks/GuideMgr.h"
#include "game/ui/UIGrayUtil.h"
#include "platform/analytics/EventLog.h"
#include "platform/native/LocalNativeClasses.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

class BuildingTest : public BuildFixture {
protected:
    // Instantiates a brick without a parent and places it before Init runs. The loose flag chooses
    // between a brick for the player to move and one that serves as a ghost or a placed brick.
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
        // The object of the first centre renderer carries the "Block" tag that the drag prefers,
        // and the MeshBox. The design must have at least one such renderer.
        relay->tag = "Block";
        relay->AddComponent<MeshBox>();
        // "Building" marks the boxes as unplaced; a placed brick's boxes carry "Builded" instead.
        for (const auto& box : ghost->buildingBoxList) box->gameObject()->tag = "Building";
        return ghost;
    }
    // Records the contact on both sides, as the base search may start from either brick. It stands
    // in for physics, so no frame has to run.
    static void Touch(BuildingBox& a, BuildingBox& b) {
        a.contacts.push_back(&b);
        b.contacts.push_back(&a);
    }
    static BuildingBox& BoxOf(BE::Building& brick) { return *brick.buildingBoxList.front(); }
};

// Two touching bricks without a direction have no base. Once a, b and c form a ring, giving c a
// direction is enough for a and b to find a base through their contacts.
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
    // The ghost lies 1.2 above the placed brick, close enough for their boxes to meet.
    BE::Building* ghost = Ghost("3001", 194, {0.0f, 1.2f, 0.0f});
    engine.Step(3);
    EXPECT_TRUE(ghost->HasBuildDir());
    // The direction points from the ghost down to its base, hence -1 on y.
    EXPECT_NEAR(ghost->buildDir.y, -1.0f, 1e-4f);
    EXPECT_FALSE(ghost->IsNoBase());
}

TEST_F(BuildingTest, LooseBrickSnapsOnlyOntoAGhostOfItsDesignAndMaterial) {
    struct Case {
        const char* design;
        int material;
        bool snaps;
    };
    // The loose brick stays 3004 in material 194 while the ghost varies: a full match, another
    // material, then another design. Both must match for a snap.
    for (const Case& test : {Case{"3004", 194, true}, Case{"3004", 21, false}, Case{"3010", 194, false}}) {
        BE::Building* ghost = Ghost(test.design, test.material, {0.0f, 0.0f, 0.0f});
        // A ghost without a direction would refuse even the matching brick, so it is given here by
        // hand.
        ghost->buildDir = engine::Vector3(0.0f, -1.0f, 0.0f);
        BE::Building* brick = Brick("3004", 194, true, {0.0f, 0.0f, 0.0f});
        // A dynamic brick does not snap, so it is made kinematic, as it is while held.
        brick->rb->isKinematic = true;
        brick->mc->isTrigger = true;
        engine.Step(2);
        EXPECT_EQ(brick->buildingTarget.get() == ghost, test.snaps) << test.design << " " << test.material;
        // The cases share the origin, so a ghost left behind could meet the next case's brick.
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
    // The ghost has neither a direction nor isNoBase, so the overlap alone gives no target.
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
    // The brick starts away from both ghosts, so its target can come only from the direct calls
    // below.
    BE::Building* brick = Brick("3004", 194, true, {0.0f, 5.0f, 0.0f});
    brick->MoveToTarget(first, false);
    EXPECT_FALSE(brick->buildingTarget) << "a falling brick does not snap";
    brick->rb->isKinematic = true;
    brick->MoveToTarget(first, false);
    brick->MoveToTarget(second, false);
    EXPECT_EQ(brick->buildingTarget.get(), first);
    // Taking a ghost turns off its collider; the refused second ghost keeps its own, so another
    // brick can still meet it.
    EXPECT_FALSE(first->mc->enabled());
    EXPECT_TRUE(second->mc->enabled());
}

TEST_F(BuildingTest, TargetDirectionPicksTheNearestAxis) {
    BE::Building* brick = Brick("3004", 194, false);
    struct Case {
        engine::Vector3 target;
        const char* message;
    };
    const engine::Transform* at = brick->transform();
    // The sideways and vertical targets also lie 1 unit off on z, so the larger component must
    // win: (5, 0, 1) is right, not in front.
    for (const Case& test : {Case{{0.0f, 0.0f, 5.0f}, "Target is in front of the object."},
                             Case{{0.0f, 0.0f, -5.0f}, "Target is behind the object."},
                             Case{{5.0f, 0.0f, 1.0f}, "Target is on the right side of the object."},
                             Case{{-5.0f, 0.0f, 1.0f}, "Target is on the left side of the object."},
                             Case{{0.0f, -5.0f, -1.0f}, "Target is below the object."},
                             Case{{0.0f, 5.0f, -1.0f}, "Target is above the object."}}) {
        // Cleared before each call, or a message from an earlier case could satisfy the check.
        engine.log().Clear();
        const engine::Vector3 axis = brick->GetTargetDir(test.target);
        EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, test.message)) << test.message;
        // A positive dot product shows that the returned axis points towards the target, without
        // fixing its exact value.
        EXPECT_GT(glm::dot(axis, glm::normalize(test.target - at->position())), 0.0f) << test.message;
    }
    // Away from the origin, a centre left in local space would fall outside the world bounds and
    // fail the check.
    brick->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    const engine::Vector3 centre = BE::Building::GetMeshCentreWorld(*brick->mc);
    const engine::Bounds bounds = brick->mc->bounds();
    EXPECT_TRUE(glm::all(glm::greaterThan(centre, bounds.min())) && glm::all(glm::lessThan(centre, bounds.max())));
}

TEST_F(BuildingTest, LooseBrickFallingBelowTheLimitComesBack) {
    BE::Building* brick = Brick("3004", 194, true, {0.0f, -3.0f, 0.0f});
    // Kinematic, so gravity plays no part and the jump to y 5 comes from the height limit alone.
    brick->rb->isKinematic = true;
    engine.Step();
    EXPECT_EQ(brick->transform()->localPosition(), engine::Vector3(0.0f, 5.0f, 0.0f));
}

TEST_F(BuildingTest, ALooseBrickThrownOverTheTraysWallComesBackAtRest) {
    Start();
    BE::Building* brick = Brick("3004", 194, true);
    brick->ground = town().ground;
    brick->transform()->SetParent(stage->iconRoot.get(), false);
    // One unit inside the tray's wall. Adding 2 later puts the brick one unit outside: with a half
    // width of 6, x goes from 5 to 7.
    const engine::Vector3 inside(stage->trayHalfSize.x - 1.0f, 2.0f, 0.0f);
    brick->transform()->SetLocalPosition(inside);
    engine.Step();
    EXPECT_NE(brick->transform()->localPosition(), engine::Vector3(0.0f, 5.0f, 0.0f)) << "a brick in the tray stays";
    brick->transform()->SetLocalPosition(inside + engine::Vector3(2.0f, 0.0f, 0.0f));
    // The speed points outwards and up. It must be zero after the return, or the brick would fly
    // out again.
    brick->rb->SetVelocity({8.0f, 6.0f, 0.0f});
    engine.Step();
    EXPECT_EQ(brick->transform()->localPosition(), engine::Vector3(0.0f, 5.0f, 0.0f));
    EXPECT_EQ(brick->rb->velocity(), engine::Vector3(0.0f));
}

// A brick under another in the tray, taken and raised quickly, as a player lifts it from a pile.
TEST_F(BuildingTest, AHeldBrickLiftedFromUnderAnotherFlingsItNot) {
    Start();
    // Drops a brick into the tray and lets it settle for 1.5 seconds. The lower brick has to be
    // dropped first, so that the second comes to lie on it.
    const auto drop = [&](const std::string& design, float height) {
        BE::Building* brick = Brick(design, 194, true);
        brick->transform()->SetParent(stage->iconRoot.get(), false);
        brick->transform()->SetLocalPosition({0.0f, height, 0.0f});
        engine.StepSeconds(1.5);
        return brick;
    };
    BE::Building* held = drop("3004", 0.5f);
    BE::Building* above = drop("3001", 3.0f);
    ASSERT_GT(above->mc->bounds().min().y, held->mc->bounds().min().y + 0.5f) << "the second brick lies on the first";
    // With true as its second argument Land takes the brick into the hand; with false it lets it
    // go.
    held->Land(false, true);
    held->rb->isKinematic = true;
    const engine::Vector3 start = held->transform()->localPosition();
    float fastest = 0.0f;
    for (int frame = 1; frame <= 10; ++frame) {
        // Raises the held brick by 0.4 a frame, 4 units over the ten frames, through the place
        // where the other brick lies.
        held->transform()->SetLocalPosition(start + engine::Vector3(0.0f, 0.4f * static_cast<float>(frame), 0.0f));
        engine.Step();
        // The peak is kept, because a fling may have faded by the last frame.
        fastest = std::max(fastest, glm::length(above->rb->velocity()));
    }
    EXPECT_LT(fastest, 2.0f);
}

TEST_F(BuildingTest, DroppedLargeBrickTakesHalfItsBaseScale) {
    BE::Building* brick = Brick("3004", 194, true);
    brick->Large = true;
    brick->Land(false, true);
    // A scale unlike the base one shows where the result comes from: half the base of 1 is 0.5,
    // while half the current 3 would be 1.5.
    brick->transform()->SetLocalScale(engine::Vector3(3.0f));
    brick->Land(false, false);
    EXPECT_EQ(brick->transform()->localScale(), engine::Vector3(0.5f));
    EXPECT_FALSE(brick->rb->isKinematic);
}

TEST_F(BuildingTest, ADroppedBrickSpinsAboutTheWorldsForwardAxisHoweverItIsTurned) {
    BE::Building* brick = Brick("3004", 194, true, {0.0f, 20.0f, 0.0f});
    brick->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f}); // its own forward points along world x
    // Without gravity and 20 units up, nothing but the release itself can set the brick spinning.
    brick->rb->useGravity = false;
    brick->Land(false, true);
    brick->Land(false, false);
    engine.StepSeconds(0.1);
    const engine::Vector3 spin = brick->rb->angularVelocity();
    // The sign is left open, so the spin may go either way round.
    EXPECT_GT(std::abs(spin.z), 0.1f);
    // A spin about the brick's own forward axis would show on x. The bound scales with the z spin,
    // so it holds for any strength.
    EXPECT_LT(std::abs(spin.x) + std::abs(spin.y), 1e-3f * std::abs(spin.z));
}

TEST_F(BuildingTest, EverySoundOfTheBuildSceneIsAClipOfTheContent) {
    std::vector<std::string> names{"pack_appear", "packbreak",  "packdrop", "turnaround",     "turnpexo",
                                   "page",        "page_close", "great",    "complete_appear"};
    // Covers build_0 up to build_ followed by kLandSounds - 1, so raising that constant calls for
    // a clip with the new number.
    for (int n = 0; n < BE::SceneTown::kLandSounds; ++n) names.push_back("build_" + std::to_string(n));
    for (const std::string& name : names) {
        auto* clip = ResourceMgr::Instance()->LoadAsset<engine::AudioClip>("Sounds/" + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->length(), 0.0f) << name;
    }
}

TEST_F(BuildingTest, MirroredLooseBrickRestsOnTheTray) {
    Start();
    BE::Building* brick = Brick("3001", 194, true);
    brick->transform()->SetParent(stage->iconRoot.get(), false);
    // A negative x scale mirrors the brick, and its collider must still hold it up. The base scale
    // is set to match, so both describe the mirrored shape.
    brick->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
    brick->baseScale = brick->transform()->localScale();
    brick->transform()->SetLocalPosition({0.0f, 4.0f, 0.0f});
    engine.StepSeconds(3.0);
    const float floor = stage->iconRoot->position().y;
    // The lowest point of the collider has to meet the tray's floor; sinking through or hovering
    // by more than 0.05 fails.
    EXPECT_NEAR(brick->mc->bounds().min().y, floor, 0.05f);
    // The square covers movement both up and down; the limit means a speed below about 0.03.
    EXPECT_LT(brick->rb->velocity().y * brick->rb->velocity().y, 1e-3f);
}

class BuildStageTest : public BuildFixture {};

TEST_F(BuildStageTest, StepWithoutBricksKeepsAZeroCentre) {
    engine::GameObject* object = engine::GameObject::Create("Step");
    auto* step = object->AddComponent<BE::BuildStage>();
    // Init, InitData and InitPos run in this order here and in the next test: number, bricks, then
    // position. With no placeholders, the results have to stay at zero.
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
        // The placeholder's object name is the design id from which the step makes its brick.
        engine::GameObject* placeholder = engine::GameObject::Create(design, object->transform());
        placeholder->transform()->SetLocalPosition({2.0f, 1.0f, 4.0f});
        placeholder->AddComponent<Bricks>()->matID = 194;
    }
    auto* step = object->AddComponent<BE::BuildStage>();
    step->Init(3);
    step->InitData();
    EXPECT_EQ(step->Weight, 3) << "3010 weighs 2, 3005 1, the big 3034 nothing";
    // The step skips the unknown design with an error, so three of the four placeholders become
    // bricks.
    ASSERT_EQ(step->BrickCount(), 3);
    EXPECT_EQ(step->buildDataList.front().stepId, 3);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "designID missing not found"));
    step->InitPos(object->transform());
    EXPECT_NEAR(step->CenterPos().x, 2.0f, 1e-4f);
    // The placeholders lie at y 1, yet the centre keeps y 0: it follows them on the ground plane
    // only.
    EXPECT_EQ(step->CenterPos().y, 0.0f);
    EXPECT_TRUE(step->Close());
    // The second call returns false, which tells the caller that the step was already closed.
    EXPECT_FALSE(step->Close());
    auto* renderer = step->buildDataList.front().brickObject->GetComponentInChildren<engine::MeshRenderer>(true);
    EXPECT_EQ(renderer->sharedMaterial()->name, "CloseMat");
}

TEST_F(BuildStageTest, TrayIconCountsTwoBricksOfOneKind) {
    // The template has to be registered before the next line can instantiate it by its path.
    BE::TilesIcon::RegisterTemplate();
    engine::GameObject* object = ResourceMgr::Instance()->InstantiateUnder(BE::TilesIcon::kTemplatePath, nullptr);
    auto* icon = object->GetComponent<BE::TilesIcon>();
    icon->Add();
    icon->Add();
    // Add raises the total and Cost the used count: 0/2, then 1/2. At 2 of 2 the text is hidden
    // and the OK icon takes its place.
    EXPECT_EQ(icon->countTxt->text, "0/2");
    icon->Cost();
    EXPECT_EQ(icon->countTxt->text, "1/2");
    EXPECT_FALSE(icon->okIcon->activeSelf());
    icon->Cost();
    EXPECT_TRUE(icon->okIcon->activeSelf());
    EXPECT_FALSE(icon->countTxt->gameObject()->activeSelf());
}

class SceneTownTest : public BuildFixture {
protected:
    GuideMgr guide;
    // Lands one brick on the first ghost through the input; the haptic requests it made.
    int LandOneBrick() {
        // Returns -1 if the brick does not land within two seconds, -2 if a new vibration record
        // differs from the expected line, and otherwise the number of new vibrations.
        Start();
        BE::Building* ghost = stage->pendingTargets.front().get();
        BE::Building* brick = LooseBrickOnGhost();
        const auto vibrations = [] {
            return platform::EventLog::Shared().Records(platform::LocalNativeClasses::service, "vibrate");
        };
        // The event log is shared, so only records past this count belong to the landing.
        const std::size_t before = vibrations().size();
        town().BuildingSelect(*brick);
        brick->MoveToTarget(ghost, false);
        if (!StepUntil([&] { return brick->Landed; }, 2.0)) return -1;
        // A further second lets a late or repeated vibration show up in the count.
        engine.StepSeconds(1.0);
        const auto after = vibrations();
        for (std::size_t i = before; i < after.size(); ++i)
            if (after[i].Line() != "native vibrate  milliseconds=50") return -2;
        return static_cast<int>(after.size() - before);
    }
    // Makes a hit on a new tagged object. The distance also serves as the x of the hit point, so a
    // chosen hit can be told from the others.
    engine::RaycastHit Hit(const char* tag, float distance) {
        engine::GameObject* object = engine::GameObject::Create(tag);
        object->tag = tag;
        engine::RaycastHit hit;
        hit.collider = object->AddComponent<engine::BoxCollider>();
        hit.distance = distance;
        hit.point = engine::Vector3(distance, 0.0f, 0.0f);
        return hit;
    }
};

TEST_F(SceneTownTest, DragFollowsTheGhostFirstThenTheNearestTaggedHit) {
    const std::vector<engine::RaycastHit> onlyLoose = {Hit("Building", 1.0f), Hit("Untagged", 2.0f)};
    engine::Vector3 follow;
    // A hit is returned even when no tag can be followed; it is FollowPoint that then refuses it.
    const engine::RaycastHit* chosen = BE::SceneTown::ChooseDragHit(onlyLoose);
    EXPECT_FALSE(BE::SceneTown::FollowPoint(chosen->collider->gameObject()->tag, chosen->point, follow))
        << "a ray meeting only loose bricks moves nothing";
    // The ghost's "Block" is the farthest hit at 5.0 and still wins over a placed brick at 0.5.
    const std::vector<engine::RaycastHit> mixed = {Hit("Building", 1.0f), Hit("Builded", 3.0f), Hit("Ground", 2.0f),
                                                   Hit("Block", 5.0f), Hit("Builded", 0.5f)};
    EXPECT_EQ(BE::SceneTown::ChooseDragHit(mixed)->collider->gameObject()->tag, "Block");
    // Without a ghost the nearest hit wins. It stands second here, so the order of the list cannot
    // decide.
    const std::vector<engine::RaycastHit> placed = {Hit("Builded", 3.0f), Hit("Ground", 2.0f)};
    EXPECT_EQ(BE::SceneTown::ChooseDragHit(placed)->distance, 2.0f);
    struct Case {
        const char* tag;
        engine::Vector3 expected;
    };
    // From (1, 1, 1) a ghost is followed exactly. A placed brick shifts the point by -0.2 on x and
    // 0.5 on y, ground and terrain by -0.2 and 1.
    for (const Case& test : {Case{"Block", {1.0f, 1.0f, 1.0f}}, Case{"Builded", {0.8f, 1.5f, 1.0f}},
                             Case{"Ground", {0.8f, 2.0f, 1.0f}}, Case{"Terrain", {0.8f, 2.0f, 1.0f}}}) {
        ASSERT_TRUE(BE::SceneTown::FollowPoint(test.tag, engine::Vector3(1.0f), follow)) << test.tag;
        EXPECT_NEAR(glm::distance(follow, test.expected), 0.0f, 1e-5f) << test.tag;
    }
}

TEST_F(SceneTownTest, LandingPulsesWhileVibratesIsOnAndCountsTheBrick) {
    EXPECT_EQ(LandOneBrick(), 1);
    EXPECT_EQ(CountCalls("TaskMgr.OnTaskEvent(2,1,-1)"), 1);
    EXPECT_EQ(CountCalls("GuideMgr.CloseGuideOnEvent(1)"), 1);
    EXPECT_EQ(stage->finishTilesCount, 1);
}

TEST_F(SceneTownTest, LandingGivesNoPulseWhileVibratesIsOff) {
    engine::PlayerPrefs::SetInt("Vibrates", 0);
    // Zero also proves that the brick landed, since a failed landing returns -1.
    EXPECT_EQ(LandOneBrick(), 0);
}

// The HUD's option panel acts on the brick the player holds.
TEST_F(SceneTownTest, TheOptionPanelsPushLandsTheHeldBrickAndDeleteDropsIt) {
    Start();
    BuildingUI* hud = BuildHud::AddTo(*stage);
    engine.Step();
    auto* options = hud->optRoot->GetComponent<BuildingOptRoot>();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->buildStageRoot.get(), stage);
    hud->ShowOpt(true);
    // Each pass takes up a new brick, as the first one has landed by the time delete is tried.
    for (const bool push : {true, false}) {
        BE::Building* brick = LooseBrickOnGhost();
        town().BuildingSelect(*brick);
        engine.Step();
        const auto& button = push ? options->btnPush : options->btnDel;
        ASSERT_TRUE(engine::ui::EventSystem::current().Click(button->gameObject()));
        EXPECT_FALSE(town().buildingSelected);
        // Push must land the brick within two seconds. For delete the wait runs to its end to show
        // that the brick stays unplaced.
        EXPECT_EQ(StepUntil([&] { return brick->Landed; }, 2.0), push) << (push ? "push" : "delete");
    }
}

TEST_F(SceneTownTest, TheOptionPanelShowsDeleteAndRotateFromFourAndLocksPushWhileShown) {
    Start();
    BuildingUI* hud = BuildHud::AddTo(*stage);
    engine.Step();
    auto* options = hud->optRoot->GetComponent<BuildingOptRoot>();
    ASSERT_TRUE(options);
    struct Case {
        int kind, value;
        // Kind 1 shows the buttons from value 4 on and kind 2 already at 0, while kind 0 does not
        // at 1. Shown and hidden cases alternate, so both changes are covered.
        bool shown;
    } cases[] = {{1, 3, false}, {1, 4, true}, {1, 9, true}, {2, 0, true}, {1, 0, false}, {0, 1, false}};
    for (const Case& c : cases) {
        options->Init(c.kind, c.value);
        EXPECT_EQ(options->optKind, c.kind);
        EXPECT_EQ(options->optValue, c.value);
        EXPECT_EQ(options->btnDel->gameObject()->activeSelf(), c.shown) << c.kind << "," << c.value;
        EXPECT_EQ(options->btnRot->gameObject()->activeSelf(), c.shown) << c.kind << "," << c.value;
    }
    options->Refresh(0, false); // hidden: nothing changes
    EXPECT_TRUE(options->btnPush->interactable());
    EXPECT_FALSE(options->pushImg->material);
    // Refresh takes effect only while the panel is shown, so this must come before the calls
    // below.
    hud->ShowOpt(true);
    EXPECT_TRUE(hud->optShown);
    options->Refresh(7, false);
    EXPECT_FALSE(options->btnPush->interactable());
    // The locked button is also drawn with the shared gray material; unlocking has to remove it
    // again.
    EXPECT_EQ(options->pushImg->material.get(), UIGrayUtil::GrayMaterial());
    options->Refresh(7, true);
    EXPECT_TRUE(options->btnPush->interactable());
    EXPECT_FALSE(options->pushImg->material);
}

class StageRootTest : public BuildFixture {};

TEST_F(StageRootTest, InitMakesTheBricksOfItsPlaceholdersAndCentresItsLabel) {
    engine::GameObject* part = engine::GameObject::Create("Stage1");
    auto* root = part->AddComponent<StageRoot>();
    // The label's root is a child of the part like the placeholders, but has no Bricks component
    // and so must not become a brick.
    root->uiRoot = engine::GameObject::Create("ui", part->transform());
    // The unknown design lies far out at x 9. The centre of 0 and 2 is 1; counting the bad
    // placeholder would move it to about 3.7.
    for (const auto& [design, x] :
         std::vector<std::pair<const char*, float>>{{"3004", 0.0f}, {"nope", 9.0f}, {"3010", 2.0f}}) {
        engine::GameObject* placeholder = engine::GameObject::Create(design, part->transform());
        placeholder->transform()->SetLocalPosition({x, 0.0f, 0.0f});
        placeholder->AddComponent<Bricks>()->matID = 194;
    }
    root->Init();
    EXPECT_EQ(root->bricks.size(), 2u);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "designID nope not found"));
    EXPECT_NEAR(glm::distance(root->GetUIPos(), engine::Vector3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(root->uiRoot->transform()->position().x, 1.0f, 1e-5f);
    // With no bricks left the centre falls back to zero instead of keeping the last value.
    root->bricks.clear();
    EXPECT_EQ(root->GetUIPos(), engine::Vector3(0.0f));
}

TEST_F(StageRootTest, RandomShowWithOneChildShowsItOnEveryTap) {
    engine::GameObject* show = engine::GameObject::Create("Show");
    engine::GameObject* child = engine::GameObject::Create("only", show->transform());
    show->AddComponent<RandomShow>();
    // The first frame hides the child, so a later active state must come from a tap.
    engine.Step();
    EXPECT_FALSE(child->activeSelf());
    // The second tap matters: with a single child, the choice has to allow the same one again.
    for (int tap = 0; tap < 2; ++tap) {
        // Press and release fall in separate frames, so the input sees a whole tap.
        engine::Input::PointerDown(-1, {10.0f, 10.0f});
        engine.Step();
        engine::Input::PointerUp(-1, {10.0f, 10.0f});
        engine.Step();
        EXPECT_TRUE(child->activeSelf()) << tap;
    }
}

} // namespace
} // namespace Game::Testing
