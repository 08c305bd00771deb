/*
 * Enters the home scene with chosen build progress and checks what it makes of it: the model with
 * its baked meshes, the bags for the parts left, the camera stack and the passing of a stage.
 * Progress and the current set are written before arrival, because the scene builds its model from
 * them. Frames then run to let bags drop and settle or a changed set load. PassStage and
 * ApplyPartVisibility are called directly, and their results are read without running a frame.
 */
#include "tests/game/collection/CollectionFixture.h"

#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/activities/ActivityWindows.h"
#include "game/build/BagMesh.h"
#include "game/build/Bricks.h"
#include "game/build/ModelInfo.h"
#include "game/collection/CheckBoxUI.h"
#include "game/collection/CheckSetUI.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

using HomeSceneRootTest = CollectionFixture;

TEST_F(HomeSceneRootTest, TheCurrentSetIsRebuiltFromItsBricksWithTheBuiltPartSolidAndTheRestOutlined) {
    Build(1);
    Arrive();
    UI::HomeSceneRoot& home = Home();
    // Inactive children are counted too, since later parts are hidden. Equal counts mean that each
    // brick placeholder has received its building.
    const int placeholders = static_cast<int>(home.modelInstance()->GetComponentsInChildren<Bricks>(true).size());
    EXPECT_EQ(static_cast<int>(home.modelInstance()->GetComponentsInChildren<BE::Building>(true).size()), placeholders);
    for (StageRoot* part : PartRoots())
        EXPECT_EQ(part->gameObject()->activeSelf(), part->stageID <= 1) << part->stageID;

    ASSERT_NE(home.builtMesh(), nullptr);
    ASSERT_NE(home.unbuiltMesh(), nullptr);
    auto* built = home.builtMesh()->GetComponent<engine::MeshRenderer>();
    auto* unbuilt = home.unbuiltMesh()->GetComponent<engine::MeshRenderer>();
    EXPECT_NE(built->renderingLayerMask, 0u) << "the built part is drawn solid";
    // A layer mask of 0 keeps the mesh itself from being drawn, while the highlight effect on the
    // same object still draws its outline.
    EXPECT_EQ(unbuilt->renderingLayerMask, 0u) << "the rest is only outlined";
    auto* outline = home.unbuiltMesh()->GetComponent<engine::HighlightEffect>();
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->highlighted);
    EXPECT_FLOAT_EQ(outline->outlineWidth, 0.2f);
    EXPECT_EQ(outline->outlineColor, engine::Color::white());
    EXPECT_GT(home.builtMeshCenterY(), 0.0f);
    // The baked bricks no longer draw themselves.
    for (StageRoot* part : PartRoots()) {
        for (auto* renderer : part->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            // A renderer with exactly one material must be switched off, or its brick would be
            // drawn a second time on top of the baked mesh. Renderers with another number of
            // materials are passed over.
            EXPECT_TRUE(renderer->sharedMaterials.size() != 1 || !renderer->enabled());
        }
    }
    // The lists only collect bricks for the bake and must be empty once it is over.
    EXPECT_TRUE(home.builtBakeList().empty());
    EXPECT_TRUE(home.unbuiltBakeList().empty());
}

TEST_F(HomeSceneRootTest, ApplyPartVisibilityHidesLaterPartsAndHoldsBackTheNewPart) {
    Build(1, kOtherSet);
    Data().SetCurSetID(kOtherSet);
    Arrive();
    UI::HomeSceneRoot& home = Home();
    std::vector<StageRoot*> parts = PartRoots();
    ASSERT_EQ(static_cast<int>(parts.size()), 3);
    int secondPart = 0;
    // Arrival has already hidden parts, so everything is switched on again first. Whatever is
    // inactive afterwards was hidden by the call under test. The bricks of part 2 are counted here
    // for the comparison below.
    for (StageRoot* part : parts) {
        part->gameObject()->SetActive(true);
        if (part->stageID == 2) secondPart = BrickCount(*part);
        for (BE::Building* brick : part->gameObject()->GetComponentsInChildren<BE::Building>(true))
            brick->gameObject()->SetActive(true);
    }
    // With part 2 as the new one, parts 1 and 2 are active and part 3 is hidden. The bricks of
    // part 2 are held back as pending although their part is active, so the show can switch them
    // on one by one.
    home.ApplyPartVisibility(parts, 2, false);
    for (StageRoot* part : parts) EXPECT_EQ(part->gameObject()->activeSelf(), part->stageID <= 2);
    EXPECT_EQ(home.partBrickCount(), secondPart);
    ASSERT_EQ(static_cast<int>(home.pendingBricks().size()), secondPart);
    for (const auto& brick : home.pendingBricks()) EXPECT_FALSE(brick->activeSelf()) << "revealed later by the show";
    // This call only sorts bricks into the two lists and bakes nothing, so both are still filled,
    // unlike after a full arrival.
    EXPECT_FALSE(home.builtBakeList().empty());
    EXPECT_FALSE(home.unbuiltBakeList().empty());
}

TEST_F(HomeSceneRootTest, BagsDropForThePartsLeftAndComeToRestOnTheGround) {
    Build(0, kOtherSet);
    Data().SetCurSetID(kOtherSet);
    Arrive();
    // These 75 frames are enough for all three bags to be dropped, while the last checks on them
    // still find them near the ground or falling.
    Frames(3 * 25);
    ASSERT_EQ(ActiveBags(), Parts(kOtherSet)) << "one bag per part left";
    for (const auto& [index, bag] : Home().bagCache()) {
        const engine::Vector3 at = bag->transform()->position();
        // The drop area runs from 1.5 to 5.0 in x and from 2.7 to 6.8 in z, with the upper ends
        // left out.
        EXPECT_GE(at.x, 1.5f);
        EXPECT_LT(at.x, 5.0f);
        EXPECT_GE(at.z, 2.7f);
        EXPECT_LT(at.z, 6.8f);
        EXPECT_LT(at.y, 2.0f) << "falling";
        auto* pouch = bag->GetComponentInChildren<engine::MeshFilter>();
        ASSERT_NE(pouch, nullptr) << "a bag is drawn";
        // All bags use the one shared pouch mesh, so the pointers must be equal.
        EXPECT_EQ(pouch->sharedMesh.get(), BagMesh::Shared());
        EXPECT_NE(pouch->GetComponent<engine::MeshRenderer>()->sharedMaterial(), nullptr);
    }
    // Another 240 frames let physics settle the bags. Height and speed are both checked, since a
    // bag passing through the right height while still moving is not at rest.
    Frames(4 * 60);
    for (const auto& [index, bag] : Home().bagCache()) {
        const float y = bag->transform()->position().y;
        EXPECT_TRUE(y > 0.2f && y < 0.7f) << "resting on the ground at " << y;
        EXPECT_LT(glm::length(bag->GetComponent<engine::Rigidbody>()->velocity()), 0.05f);
    }
}

TEST_F(HomeSceneRootTest, ACompleteModelDropsNoBagAndShowsTheFinishEffect) {
    Build(Parts());
    Arrive();
    // Enough frames for a first bag to appear if one were going to, so a count of 0 means that
    // none is dropped.
    Frames(60);
    EXPECT_EQ(ActiveBags(), 0);
    EXPECT_TRUE(Home().finishEffectObj->activeSelf());
    EXPECT_EQ(Home().unbuiltMesh(), nullptr) << "nothing left to outline";
}

TEST_F(HomeSceneRootTest, ChangeSetShowsTheOtherSetAndReusesTheBags) {
    Arrive();
    Frames(60);
    // A copy of the map, not a reference: the cache is compared with it after the change, and the
    // references it holds keep the old bags identifiable.
    const std::map<int, engine::Ref<engine::GameObject>> bagsBefore = Home().bagCache();
    Home().ChangeSet(kOtherSet);
    EXPECT_EQ(ActiveBags(), 0) << "hidden until the next drop";
    EXPECT_EQ(Data().curSetID, kOtherSet);
    EXPECT_TRUE(Stage(kOtherSet).isLight);
    // The new model is not there right after ChangeSet, so the test waits for it before looking at
    // bags and names.
    ASSERT_TRUE(RunUntil([&] { return Home().modelInstance() != nullptr; }, 2.0) >= 0);
    Frames(90);
    EXPECT_EQ(ActiveBags(), Parts(kOtherSet));
    for (const auto& [index, bag] : bagsBefore) EXPECT_EQ(Home().bagCache().at(index).get(), bag.get());
    // rfind with position 0 tests for a prefix, so whatever follows the model name does not
    // matter.
    EXPECT_EQ(Home().modelInstance()->name.rfind("Model_1002", 0), 0u) << Home().modelInstance()->name;
    EXPECT_EQ(static_cast<int>(Home().modelRoot->gameObject()->GetComponentsInChildren<ModelInfo>(true).size()), 1)
        << "the previous model is gone";
}

TEST_F(HomeSceneRootTest, PassStageFinishesThePartAndSpendsThePartCostWhenHeld) {
    struct Case {
        int power;
        int powerAfter;
    };
    Arrive();
    // A part costs 30 power. With 40 held, 10 remain; with 20 held the cost can't be met, so
    // nothing is taken, but the part is finished all the same.
    for (const Case& c : {Case{40, 10}, Case{20, 20}}) {
        power->SetPower(c.power);
        const int before = Stage().stageID;
        Home().PassStage();
        EXPECT_EQ(Stage().stageID, before + 1);
        EXPECT_EQ(power->GetPower(), c.powerAfter);
        EXPECT_EQ(player->GetFinishSessionState().modelID, 0) << "the session is reset";
    }
}

TEST_F(HomeSceneRootTest, PassStageOnACompleteModelDoesNothing) {
    Build(Parts());
    // 60 would pay for two parts, so an unchanged amount shows that no cost is taken once the
    // model is complete.
    power->SetPower(60);
    Arrive();
    Home().PassStage();
    EXPECT_EQ(Stage().stageID, Parts());
    EXPECT_EQ(power->GetPower(), 60);
}

TEST_F(HomeSceneRootTest, OverlayCamerasLeaveTheStackByObjectName) {
    Arrive();
    engine::GameObject* first = engine::GameObject::Create("RevealCamera");
    engine::GameObject* twin = engine::GameObject::Create("RevealCamera");
    auto* a = first->AddComponent<engine::Camera>();
    auto* b = twin->AddComponent<engine::Camera>();
    const std::size_t before = Home().MainCamera->cameraStack.size();
    Home().AddToCameraStackList(a);
    // Only the first camera was added, yet removing its twin brings the stack back to its old
    // size. Two overlays with the same name could therefore push each other out.
    Home().RemoveCameraStackList(b);
    EXPECT_EQ(Home().MainCamera->cameraStack.size(), before) << "removed by name, not by instance";
}

// Overlays leave the stack by name, so no two cameras that windows stage share a name, nor one of
// the scene's own.
TEST_F(HomeSceneRootTest, TheCamerasWindowsStageHaveNamesOfTheirOwn) {
    Arrive();
    // The window templates must be registered before Resources can load them by path. They are
    // inspected as templates, without opening a window.
    ActivityWindows::RegisterTemplates();
    std::vector<std::string> names = {Home().MainCamera->gameObject()->name, Home().ShowModelCamera->gameObject()->name,
                                      UI::CheckBoxUI::kCameraName, UI::CheckSetUI::kCameraName};
    for (const char* window : {"UI/GetNewSetUI", "UI/GetHighQualitytUI", "UI/OpenBoxUI"}) {
        const auto* original = engine::Resources::Load<engine::GameObject>(window);
        ASSERT_NE(original, nullptr) << window;
        const auto cameras = original->GetComponentsInChildren<engine::Camera>(true);
        ASSERT_EQ(cameras.size(), 1u) << window;
        names.push_back(cameras.front()->gameObject()->name);
    }
    // Sorting puts equal names side by side, where adjacent_find sees them. The unsorted list is
    // kept for the failure message, where the order still tells which window a name came from.
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << ::testing::PrintToString(names);
}

TEST_F(HomeSceneRootTest, ASetWithoutItsRowsOrRecordShowsNoModel) {
    constexpr std::int32_t kUnownedSet = 2001;
    ASSERT_EQ(player->GetSetData(kUnownedSet), nullptr);
    // The first id has no table rows, and the second has no player record, as asserted above. In
    // both cases the scene must come up without a model and leave the set row null.
    for (const std::int32_t setId : {987654, kUnownedSet}) {
        Data().SetCurSetID(setId);
        EnterHome();
        Frames(30);
        EXPECT_EQ(Home().modelInstance(), nullptr) << setId;
        EXPECT_EQ(Home().setRow(), nullptr) << setId;
    }
}

} // namespace
} // namespace Game::Testing
