/*
 * Drives the drawing screen through real frames, input and button clicks and checks its list of
 * step pictures, the selection and the rotation of steps. SetUp boots the modules, builds a
 * three-step model, loads the scene and then creates the screen, which needs the scene's generator
 * and camera. The tests then act on the screen and compare its steps, pictures and icons with the
 * model. The fixture draws with GL and may skip, in which case nothing of this is built.
 */
#include "game/tools/DrawingUI.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/HighlightEffect.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "game/build/Building.h"
#include "game/tools/DrawingIcon.h"
#include "game/tools/DrawingToolScene.h"
#include "game/tools/ToolModules.h"
#include "tests/engine/gl/GlFixture.h"
#include "tests/game/tools/ToolModels.h"

namespace Game {
namespace {

using namespace engine;
using namespace testmodels;

// Any alpha above 0 counts, so half-transparent edges are included; the result tells how much of
// the picture the bricks cover.
int Opaque(const Texture2D& picture) {
    int count = 0;
    for (const Color32& pixel : picture.GetPixels32()) count += pixel.a > 0 ? 1 : 0;
    return count;
}

// A plate with a brick wall on it in a second step and a third, empty step.
class DrawingUITest : public gltest::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        // GlFixture may have skipped the test. googletest then leaves out the test body but still
        // calls TearDown, so Shutdown also runs without a Boot before it.
        if (IsSkipped()) return;
        ToolModules::Boot();
        ToolModules::LoadTables();
        model = MakeModel({{{"3031", 1, {0, 0, 0}}},
                           {{"3001", 21, {0, kOnPlate, 0}}, {"3001", 21, {0, kOnPlate + kOnBrick, 0}}},
                           {}});
        scene = DrawingToolScene::Create(*model);
        scene.Load();
        screen = DrawingUI::CreateScreen(*scene.generator, *scene.camera, *model->transform());
        harness.Step(); // the screen builds its list before its first frame
    }
    void TearDown() override {
        ToolModules::Shutdown();
        GlFixture::TearDown();
    }
    // The index counts entries of steps(), which leaves out steps without bricks, so it can differ
    // from the child index in the model.
    BE::BuildStage& Step(int index) { return *screen->steps()[static_cast<std::size_t>(index)]; }
    // The yaw runs 90 degrees ahead of the step's rot.y: 10 gives 100 in the drag test and 45
    // gives 135 in the typed one.
    float ModelYaw() const { return model->GetComponentInChildren<ModelSet>(true)->transform()->localEulerAngles().y; }

    GameObject* model = nullptr;
    DrawingToolScene scene;
    DrawingUI* screen = nullptr;
};

TEST_F(DrawingUITest, InitPicturesEveryStepWithBricksBuiltUpToIt) {
    ASSERT_EQ(screen->steps().size(), 2u) << "the empty step is left out";
    ASSERT_EQ(screen->pictures().size(), 2u);
    EXPECT_EQ(screen->pictures()[0]->width(), 512);
    EXPECT_EQ(screen->pictures()[0]->height(), 512);
    const int base = Opaque(*screen->pictures()[0]), built = Opaque(*screen->pictures()[1]);
    EXPECT_GT(base, 100);
    EXPECT_GT(built, base) << "the second picture adds the wall to the plate";
    ASSERT_EQ(screen->icons().size(), 2u);
    EXPECT_EQ(screen->icons()[1]->gameObject()->name, "ChildImage_Step1");
    EXPECT_EQ(screen->icons()[1]->iconImage->sprite->texture(), screen->pictures()[1].get());
    EXPECT_EQ(screen->selectedIndex(), 0);
    EXPECT_FALSE(Step(1).gameObject()->activeSelf()) << "step 0 selected: later steps hidden";
    EXPECT_TRUE(HighlightEffect::allHighlighted().size() == 1) << "the plate of step 0 is outlined";
}

TEST_F(DrawingUITest, DraggingTurnsTheStepAndReleasingCutsToWholeDegrees) {
    screen->SetStep(1);
    Input::PointerDown(-1, {100, 100});
    harness.Step();
    Input::PointerMove(-1, {200, 100});
    harness.Step();
    EXPECT_NEAR(Step(1).rot.y, 10.0f, 1e-4f) << "100 pixels turn 10 degrees";
    EXPECT_NEAR(ModelYaw(), 100.0f, 1e-3f);
    // Set by hand while the pointer is still down, to give the release a fraction to cut: 37.8
    // becomes 37, where rounding would give 38.
    Step(1).rot.y = 37.8f;
    Input::PointerUp(-1, {200, 100});
    harness.Step();
    EXPECT_FLOAT_EQ(Step(1).rot.y, 37.0f);
    EXPECT_EQ(screen->inputFieldY->text(), "37");
}

TEST_F(DrawingUITest, WAndSStopAtTheEndsOfTheList) {
    struct Case {
        int from;
        KeyCode key;
        int to;
    } cases[] = {{0, KeyCode::W, 0}, {0, KeyCode::S, 1}, {1, KeyCode::S, 1}, {1, KeyCode::W, 0}};
    for (const Case& c : cases) {
        screen->SetStep(c.from);
        Input::KeyDown(c.key);
        harness.Step();
        // The key goes up and a frame passes before the next case, so that its KeyDown is a new
        // press.
        Input::KeyUp(c.key);
        harness.Step();
        EXPECT_EQ(screen->selectedIndex(), c.to) << c.from;
        EXPECT_TRUE(screen->icons()[static_cast<std::size_t>(c.to)]->frameImage->gameObject()->activeSelf());
    }
}

TEST_F(DrawingUITest, TypedAnglesTurnTheStepAndABadFieldKeepsIt) {
    screen->SetStep(1);
    screen->inputFieldX->SetText("0");
    screen->inputFieldY->SetText("45");
    screen->inputFieldZ->SetText("0");
    screen->OnRotInput("45");
    EXPECT_EQ(Step(1).rot, Vector3(0, 45, 0));
    EXPECT_NEAR(ModelYaw(), 135.0f, 1e-3f);
    // A number but not a whole one: an error is logged and the 45 from the first input stands.
    screen->inputFieldY->SetText("4.5");
    screen->OnRotInput("4.5");
    EXPECT_EQ(Step(1).rot, Vector3(0, 45, 0));
    EXPECT_TRUE(harness.log().Contains(LogType::Error, "is not a whole number"));
}

TEST_F(DrawingUITest, AnAddedStepHasAnEntryWithoutPictureUntilRefresh) {
    screen->SetStep(0);
    screen->OnAddClick();
    ASSERT_EQ(screen->icons().size(), 3u);
    // icons() gains an entry at once while steps() stays at the two pictured ones, so until the
    // refresh an icon index is no step index.
    EXPECT_EQ(screen->steps().size(), 2u);
    EXPECT_FALSE(screen->icons()[1]->iconImage->sprite) << "the new entry, right after the selected one";
    EXPECT_EQ(screen->icons()[1]->gameObject()->name, "ChildImage_Step0");
    EXPECT_EQ(Step(0).transform()->parent()->GetChild(1)->childCount(), 0) << "the empty step after step 0";
    screen->OnRefreshClick();
    EXPECT_EQ(screen->icons().size(), 2u);
    EXPECT_TRUE(screen->icons()[1]->iconImage->sprite);
}

TEST_F(DrawingUITest, TheButtonsAddRefreshAndRebuild) {
    ASSERT_TRUE(ui::EventSystem::current().ClickPath("DrawingUI/AddButton"));
    EXPECT_EQ(screen->icons().size(), 3u);
    ASSERT_TRUE(ui::EventSystem::current().ClickPath("DrawingUI/RefreshButton"));
    EXPECT_EQ(screen->icons().size(), 2u);
    // Hiding the wall's step gives the rebuild something to regroup: its two bricks come back as
    // one step.
    scene.HideLaterSteps();
    ASSERT_TRUE(ui::EventSystem::current().ClickPath("DrawingUI/RebuildButton"));
    EXPECT_TRUE(screen->icons().empty()) << "cleared until the regrouping ends";
    ASSERT_TRUE(scene.RunUntilDone(5000));
    EXPECT_EQ(screen->steps().size(), 2u) << "the base and one regrouped step of the wall";
    EXPECT_EQ(screen->icons().size(), 2u);
}

TEST_F(DrawingUITest, AModelWithOnlyEmptyStepsListsNothing) {
    Object::DestroyImmediate(screen->gameObject());
    GameObject* empty = MakeModel({{}, {}});
    auto* bare = DrawingUI::CreateScreen(*scene.generator, *scene.camera, *empty->transform());
    harness.Step();
    EXPECT_TRUE(bare->steps().empty());
    // Selecting in an empty list leaves the index at 0, so a selectedIndex() of 0 doesn't prove
    // that a step exists.
    bare->SetStep(0);
    EXPECT_EQ(bare->selectedIndex(), 0);
    EXPECT_TRUE(bare->icons().empty());
}

} // namespace
} // namespace Game
