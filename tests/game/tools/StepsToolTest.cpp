/*
 * Exercises the step generation at two levels. One test drives the drawing scene itself and looks
 * at which step each brick ended up in; the others call Run, once to reload and build the template
 * it saves and once with a model that does not exist. The fixture loads modules and tables before
 * a model is placed and shuts them down afterwards.
 */
#include "game/tools/StepsTool.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/TemplateFile.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestEngine.h"
#include "game/build/Bricks.h"
#include "game/build/BuildStage.h"
#include "game/build/StageRoot.h"
#include "game/tools/DrawingToolScene.h"
#include "game/tools/DrawingsBox.h"
#include "game/tools/ToolModules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace Game {
namespace {

// Describes a model as a multiset of "design:material" strings, such as "3036:194". Two models
// compare equal when they hold the same bricks in the same numbers, whatever the order or the
// parent objects.
std::multiset<std::string> Kinds(const engine::GameObject& model) {
    std::multiset<std::string> kinds;
    for (const Bricks* placeholder : model.GetComponentsInChildren<Bricks>(true))
        kinds.insert(placeholder->gameObject()->name + ":" + std::to_string(placeholder->matID));
    return kinds;
}

class StepsToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetIsPlaying(true);
        ToolModules::Boot();
        ToolModules::LoadTables();
    }
    void TearDown() override {
        ToolModules::Shutdown();
        engine::Application::SetIsPlaying(false);
    }
    engine::testing::TestEngine harness_;
};

// Every brick of a generated step that stands on another brick stands on one of its own or an
// earlier step, so the steps can be built in their order.
TEST_F(StepsToolTest, GeneratedStepsOfTheLargestModelAreBuiltBottomUp) {
    engine::GameObject* model = StepsTool::PlaceModel("2004");
    ASSERT_NE(model, nullptr);
    DrawingToolScene scene = DrawingToolScene::Create(*model);
    scene.Load();
    scene.HideLaterSteps();
    scene.generator->ResetGenerate();
    // The steps are read only after the run has ended; the frame limit keeps it from going on
    // forever.
    ASSERT_TRUE(scene.RunUntilDone(StepsTool::kMaxFrames));
    std::map<const BE::Building*, int> stepOf;
    const auto steps = model->GetComponentsInChildren<BE::BuildStage>(true);
    // The position in this list serves as the building order, so a lower index means an earlier
    // step.
    for (std::size_t i = 0; i < steps.size(); ++i)
        for (BE::Building* brick : steps[i]->GetComponentsInChildren<BE::Building>(true))
            stepOf[brick] = static_cast<int>(i);
    ASSERT_EQ(stepOf.size(), 32u);
    for (const auto& [brick, step] : stepOf) {
        bool standsOnSomething = false, supported = false;
        for (const DrawingsBox* box : brick->GetComponentsInChildren<DrawingsBox>(true)) {
            for (const auto& touching : box->buildingList) {
                const BE::Building* other = touching ? touching->building.get() : nullptr;
                // Only a brick whose model point is strictly lower can be a support. For a brick
                // at height 1.2, a neighbour at 0 counts, while one at 1.2 or 2.4 is passed over.
                if (!other ||
                    other->modelPoint->transform()->position().y >= brick->modelPoint->transform()->position().y)
                    continue;
                standsOnSomething = true;
                // One support in time is enough. With at(), a touched brick that belongs to no
                // step throws, where operator[] would quietly enter it as step 0.
                supported = supported || stepOf.at(other) <= step;
            }
        }
        // A brick with nothing lower touching it, as in the bottom layer, passes.
        EXPECT_TRUE(!standsOnSomething || supported) << brick->gameObject()->name << " in step " << step;
    }
}

// The saved template keeps every brick of the model and each of its steps turns into bricks.
TEST_F(StepsToolTest, SavedTemplateKeepsEveryBrickAndItsStepsBuild) {
    // Counted from a separately placed model before Run, so the saved file is measured against the
    // untouched template.
    const std::multiset<std::string> before = Kinds(*StepsTool::PlaceModel("Models/Model_1001"));
    const auto file = StepsTool::Run("1001", harness_.dataPath() + "/out");
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, harness_.dataPath() + "/out/Model_1001.json");
    auto loaded = engine::TemplateFile::Load(*file);
    ASSERT_TRUE(loaded);
    engine::GameObject& saved = *loaded.Value();
    EXPECT_EQ(Kinds(saved), before);
    EXPECT_EQ(saved.GetComponentsInChildren<StageRoot>(true).size(), 1u) << "every brick moved to the first part";
    int bricks = 0, id = 0;
    for (BE::BuildStage* step : saved.GetComponentsInChildren<BE::BuildStage>(true)) {
        // The step's Building components are counted after Init, which makes them from the
        // placeholders; the ids simply run up from 0.
        step->Init(id++);
        const int made = static_cast<int>(step->GetComponentsInChildren<BE::Building>(true).size());
        EXPECT_GT(made, 0) << step->gameObject()->name;
        bricks += made;
    }
    // The sum has to match the placeholders, so one that turns into no brick is noticed even when
    // its step builds others.
    EXPECT_EQ(bricks, static_cast<int>(before.size()));
}

TEST_F(StepsToolTest, AMissingModelSavesNothing) {
    EXPECT_FALSE(StepsTool::Run("Models/NoSuchModel", harness_.dataPath() + "/out"));
    EXPECT_TRUE(harness_.log().Contains(engine::LogType::Error, "no model template Models/NoSuchModel"));
}

} // namespace
} // namespace Game
