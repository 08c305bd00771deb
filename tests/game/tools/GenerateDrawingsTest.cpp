/*
 * Checks how the generator groups a model's bricks into building steps, turns each step towards
 * the camera and splits steps whose bricks hide one another. The tests describe a model as lists
 * of pieces, load it into a tool scene, start one generator operation and run frames until it is
 * done or has failed. They then compare step sizes, step names, rotations and the log. Several end
 * with Drawing(), which turns bricks back into placeholders, to show that no piece was lost.
 * Loading has to come before the generator is started.
 */
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestEngine.h"
#include "game/build/StageRoot.h"
#include "game/tools/DrawingToolScene.h"
#include "game/tools/ToolModules.h"
#include "tests/game/tools/ToolModels.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Game {
namespace {

using engine::Vector3;

using namespace testmodels;

// Bounds the wait, so that a grouping without end fails its test instead of hanging it.
constexpr int kMaxFrames = 5000;

engine::GameObject* MakeModel(const std::vector<Piece>& base, const std::vector<Piece>& rest) {
    return testmodels::MakeModel({base, rest});
}

// The position is the centre and the size the full extent. The cube has a collider but no brick,
// so it can cover or hide bricks without being grouped itself.
void AddCube(const Vector3& at, const Vector3& size) {
    engine::GameObject* cube = engine::GameObject::Create("Cube");
    cube->transform()->SetPosition(at);
    cube->AddComponent<engine::BoxCollider>()->size = size;
}

// -1 marks a null entry, which keeps it apart from a step with 0 bricks.
std::vector<int> StepSizes(const GenerateDrawings& generator) {
    std::vector<int> sizes;
    for (const auto& step : generator.generatedSteps)
        sizes.push_back(step ? static_cast<int>(step->GetComponentsInChildren<BE::Building>(true).size()) : -1);
    return sizes;
}

class GenerateDrawingsTest : public ::testing::Test {
protected:
    // Tests with a case table call this again after Engine::Reset, so it has to work more than
    // once within a test.
    void SetUp() override {
        ToolModules::Boot();
        ToolModules::LoadTables();
    }
    void TearDown() override { ToolModules::Shutdown(); }

    // The check is an EXPECT because googletest's ASSERT macros return without a value and don't
    // compile in a function that returns the scene.
    DrawingToolScene Run(const std::vector<Piece>& base, const std::vector<Piece>& rest) {
        DrawingToolScene scene = DrawingToolScene::Create(*MakeModel(base, rest));
        scene.Load();
        scene.generator->Generate();
        EXPECT_TRUE(scene.RunUntilDone(kMaxFrames));
        return scene;
    }

    engine::testing::TestEngine harness_;
};

// The offset is fixed at 1.5: a 4 by 4 grid is centred, from -1.5 to 1.5 on both axes, while a 2
// by 2 grid fills one corner with -1.5 and -0.5.
std::vector<Piece> Grid(int columns, int rows, const char* design, int matId) {
    std::vector<Piece> pieces;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            pieces.push_back({design, matId, {column - 1.5f, kOnPlate, row - 1.5f}});
    return pieces;
}

// The limits met here are ten bricks, four kinds, 4 units of distance and one level up. A kind
// takes in the material: the five bricks of the second case share one design and differ in matId.
// In the distance case the bricks stand at x = -2.5 and 2.5, so 5 units apart.
TEST_F(GenerateDrawingsTest, StepsCloseOnTheirLimitsAndOnLevelOrCoverChanges) {
    const std::vector<Piece> plate{{"3031", 1, {0, 0, 0}}};
    const std::vector<Piece> wide{{"3036", 1, {0, 0, 0}}};
    std::vector<Piece> fiveKinds;
    for (int mat : {1, 5, 21, 23, 24}) fiveKinds.push_back({"3005", mat, {fiveKinds.size() - 1.5f, kOnPlate, 0}});
    const std::vector<Piece> tower{{"3005", 1, {0.5f, kOnPlate, 0.5f}},
                                   {"3005", 1, {0.5f, kOnPlate + kOnBrick, 0.5f}},
                                   {"3005", 1, {0.5f, kOnPlate + 2 * kOnBrick, 0.5f}}};
    // In the cover cases the two cubes, 0.8 wide, reach from -0.9 to -0.1 and from 0.1 to 0.9, so
    // each of these bricks has its own. The single cube, 3 wide, spans both.
    const std::vector<Piece> pair{{"3005", 1, {-0.5f, kOnPlate, 0.5f}}, {"3005", 1, {0.5f, kOnPlate, 0.5f}}};
    struct Case {
        const char* name;
        std::vector<Piece> base, rest;
        std::vector<std::pair<Vector3, Vector3>> cubes; // cover volumes: centre, size
        std::vector<int> steps;
    } cases[] = {
        {"sixteen bricks of one kind: ten, then six", plate, Grid(4, 4, "3005", 1), {}, {10, 6}},
        {"a fifth kind starts a step", plate, fiveKinds, {}, {4, 1}},
        {"a brick over 4 units from the last one starts a step",
         wide,
         {{"3005", 1, {-2.5f, kOnPlate, 0}}, {"3005", 1, {2.5f, kOnPlate, 0}}},
         {},
         {1, 1}},
        {"one level up joins, two levels up starts a step", plate, tower, {}, {2, 1}},
        {"neighbours under different covers part",
         plate,
         pair,
         {{{-0.5f, 5, 0.5f}, {0.8f, 1, 0.8f}}, {{0.5f, 5, 0.5f}, {0.8f, 1, 0.8f}}},
         {1, 1}},
        {"neighbours under one cover stay together", plate, pair, {{{0, 5, 0.5f}, {3, 1, 3}}}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset and a fresh SetUp part this case from the one before. The cubes have to come after
        // them and before Run, which does the grouping.
        engine::Engine::Reset();
        SetUp();
        for (const auto& [at, size] : c.cubes) AddCube(at, size);
        DrawingToolScene scene = Run(c.base, c.rest);
        EXPECT_EQ(StepSizes(*scene.generator), c.steps);
        EXPECT_TRUE(scene.generator->remainingBricks.empty());
    }
}

// One brick off the model's centre; at yaw 0 a wall stands between it and the camera, a quarter
// turn later the brick is in the clear.
TEST_F(GenerateDrawingsTest, YawSearchTurnsAStepAwayFromABlockedSide) {
    struct Case {
        const char* name;
        bool wall;
        float rotY;
    } cases[] = {{"seen at once: keeps the first yaw", false, -90.0f},
                 {"blocked at yaw 0: a quarter turn", true, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Reset();
        SetUp();
        // The wall spans x 4.5 to 5, y 0 to 4 and z -1 to 1, beside the brick at x = 3. The search
        // then turns by 90 degrees, which takes rot.y from -90, its value at yaw 0, to 0.
        if (c.wall) AddCube({4.75f, 2, 0}, {0.5f, 4, 2});
        DrawingToolScene scene = Run({{"3031", 1, {3, 0, 0}}}, {{"3005", 1, {3, kOnPlate, 0}}});
        ASSERT_EQ(scene.generator->generatedSteps.size(), 1u);
        EXPECT_NEAR(scene.generator->generatedSteps[0]->rot.y, c.rotY, 1e-3f);
        EXPECT_TRUE(harness_.log().Contains(engine::LogType::Log, "Generate Drawings Complete"));
    }
}

TEST_F(GenerateDrawingsTest, BricksWithoutContactsEndWithOneError) {
    // The pieces stand 5 units apart at one height, so neither loose brick touches the base or the
    // other one.
    DrawingToolScene scene = DrawingToolScene::Create(
        *MakeModel({{"3005", 1, {-5, 0, 0}}}, {{"3005", 1, {0, 0, 0}}, {"3005", 1, {5, 0, 0}}}));
    scene.Load();
    scene.generator->Generate();
    EXPECT_FALSE(scene.RunUntilDone(kMaxFrames));
    EXPECT_EQ(harness_.log().Count(engine::LogType::Error), 1);
    EXPECT_TRUE(scene.generator->generatedSteps.empty());
}

// Limits no brick can meet end the grouping with an error instead of closing empty steps for ever.
TEST_F(GenerateDrawingsTest, LimitsNoBrickMeetsEndWithAnError) {
    DrawingToolScene scene =
        DrawingToolScene::Create(*MakeModel({{"3031", 1, {0, 0, 0}}}, {{"3005", 1, {0, kOnPlate, 0}}}));
    // With a limit of 0 bricks, even an empty step has no room for the first brick.
    scene.generator->stepBrickCount = 0;
    scene.Load();
    scene.generator->Generate();
    EXPECT_FALSE(scene.RunUntilDone(kMaxFrames));
    EXPECT_TRUE(harness_.log().Contains(engine::LogType::Error, "fits in no step"));
    EXPECT_TRUE(scene.generator->generatedSteps.empty());
}

TEST_F(GenerateDrawingsTest, GenerateNeedsTwoVisibleSteps) {
    DrawingToolScene scene =
        DrawingToolScene::Create(*MakeModel({{"3031", 1, {0, 0, 0}}}, {{"3005", 1, {0, kOnPlate, 0}}}));
    scene.Load();
    // Leaves one visible step, one fewer than Generate needs, so the run ends with failed() set.
    scene.HideLaterSteps();
    scene.generator->Generate();
    EXPECT_FALSE(scene.RunUntilDone(kMaxFrames));
    EXPECT_TRUE(scene.generator->failed());
    EXPECT_TRUE(scene.generator->generatedSteps.empty());
}

// A rebuild regroups the hidden steps' bricks on top of the shown one and drops the hidden steps.
TEST_F(GenerateDrawingsTest, ResetGenerateRegroupsTheHiddenStepsOnTheShownOnes) {
    engine::GameObject* model = MakeModel({{"3031", 1, {0, 0, 0}}}, Grid(2, 2, "3005", 21));
    auto* stage = model->GetComponentInChildren<StageRoot>(true)->gameObject();
    // Stands on the grid's brick at -1.5, -1.5. The hidden steps thus hold 4 + 1 = 5 bricks, which
    // fit one new step: one kind, one level up and fewer than ten.
    AddStep(*stage, "Step2", {{"3005", 21, {-1.5f, kOnPlate + kOnBrick, -1.5f}}});
    DrawingToolScene scene = DrawingToolScene::Create(*model);
    scene.Load();
    scene.HideLaterSteps();
    scene.generator->ResetGenerate();
    ASSERT_TRUE(scene.RunUntilDone(kMaxFrames));
    std::vector<std::string> names;
    for (engine::Transform* step : stage->transform()->children()) names.push_back(step->gameObject()->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Step0", "Step1"}));
    EXPECT_EQ(StepSizes(*scene.generator), (std::vector<int>{5}));
    scene.generator->Drawing();
    EXPECT_TRUE(model->GetComponentsInChildren<BE::Building>(true).empty());
    EXPECT_EQ(model->GetComponentsInChildren<Bricks>(true).size(), 6u);
    EXPECT_EQ(stage->transform()->GetChild(1)->childCount(), 5);
}

TEST_F(GenerateDrawingsTest, AHiddenStepKeepsPlaceholdersThatHaveNoBrick) {
    engine::GameObject* model =
        MakeModel({{"3031", 1, {0, 0, 0}}}, {{"3005", 1, {0, kOnPlate, 0}}, {"nope", 1, {1, kOnPlate, 0}}});
    DrawingToolScene scene = DrawingToolScene::Create(*model);
    scene.Load();
    scene.HideLaterSteps();
    // No part is found for nope, so there is no brick to regroup. Its placeholder has to be
    // carried over before the hidden step is dropped, or the piece would vanish from the model.
    scene.generator->ResetGenerate();
    ASSERT_TRUE(scene.RunUntilDone(kMaxFrames));
    scene.generator->Drawing();
    std::vector<std::string> placeholders;
    for (const Bricks* placeholder : model->GetComponentsInChildren<Bricks>(true))
        placeholders.push_back(placeholder->gameObject()->name);
    std::sort(placeholders.begin(), placeholders.end());
    EXPECT_EQ(placeholders, (std::vector<std::string>{"3005", "3031", "nope"})) << "nothing lost with its step";
}

// A one-brick-wide ring of bricks two high around the middle of the plate: whatever the quarter
// turn, a wall brick stands between the camera and a brick in the middle.
std::vector<Piece> Ring() {
    // Four sides times two levels make 8 bricks; level 1 sits one brick height above level 0.
    std::vector<Piece> pieces;
    for (const Vector3 side : {Vector3(-1, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, -1), Vector3(0, 0, 1)})
        for (int level = 0; level < 2; ++level)
            pieces.push_back({"3005", 1, side + Vector3(0, kOnPlate + level * kOnBrick, 0)});
    return pieces;
}

std::vector<Piece> With(std::vector<Piece> pieces, const std::vector<Piece>& more) {
    pieces.insert(pieces.end(), more.begin(), more.end());
    return pieces;
}

std::vector<std::string> StepNames(const engine::GameObject& model) {
    std::vector<std::string> names;
    for (const BE::BuildStage* step : model.GetComponentsInChildren<BE::BuildStage>(true))
        names.push_back(step->gameObject()->name);
    return names;
}

bool AnyNameEndsWith(const std::vector<std::string>& names, const std::string& end) {
    return std::any_of(names.begin(), names.end(), [&end](const std::string& name) {
        // The length test comes first: for a name of 5 characters and an ending of 6 the
        // subtraction would wrap round to a huge position, and compare would throw.
        return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
    });
}

TEST_F(GenerateDrawingsTest, VisibilitySplitMovesHidingBricksOutAndKeepsEveryPlaceholder) {
    const Piece middle{"3005", 21, {0, kOnPlate, 0}};
    // Two brick heights above the plate, on top of the ring at x = 1, so it rises over the wall
    // that surrounds the middle brick.
    const Piece onTheRing{"3005", 21, {1, kOnPlate + 2 * kOnBrick, 0}};
    const Piece plate{"3031", 1, {0, 0, 0}};
    struct Case {
        const char* name;
        std::vector<std::vector<Piece>> steps;
        const char* suffix;
    } cases[] = {
        {"hidden by bricks of its own step: they move to steps after it", {{plate}, With({middle}, Ring())}, " block"},
        {"hidden by an earlier step: the hidden brick moves to a step before it",
         {{plate}, Ring(), {middle, onTheRing}},
         " front"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Reset();
        SetUp();
        engine::GameObject* model = testmodels::MakeModel(c.steps);
        DrawingToolScene scene = DrawingToolScene::Create(*model);
        scene.Load();
        scene.generator->SplitByVisibility();
        ASSERT_TRUE(scene.RunUntilDone(kMaxFrames)) << "the split ends";
        const std::vector<std::string> names = StepNames(*model);
        EXPECT_TRUE(AnyNameEndsWith(names, c.suffix)) << ::testing::PrintToString(names);
        EXPECT_TRUE(harness_.log().Contains(engine::LogType::Log, "Generate Drawings Complete"));
        scene.generator->Drawing();
        // The first case has 1 + 9 = 10 pieces and the second 1 + 8 + 2 = 11. Moving bricks
        // between steps must leave that number unchanged.
        std::size_t pieces = 0;
        for (const auto& step : c.steps) pieces += step.size();
        EXPECT_EQ(model->GetComponentsInChildren<Bricks>(true).size(), pieces);
    }
}

} // namespace
} // namespace Game
