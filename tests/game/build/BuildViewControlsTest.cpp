#include "tests/game/build/BuildSceneScreen.h"
#include "tests/game/build/PixelCompare.h"

#include "engine/core/RectTransform.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/RectGeometry.h"
#include "game/build/BuildStage.h"
#include "game/build/BuildingUI.h"
#include "game/build/DrawingLogic.h"

#include <glm/geometric.hpp>

namespace Game::Testing {
namespace {

// What a control visibly moves: the 3D view, the book's picture, or the book's page (its step counter too).
enum class Moves {
    View,
    Book,
    Page
};

struct Control {
    const char* name;
    // The HUD button pressed ("Camera1Btn" lies in the book); none: the wheel over the model.
    const char* button;
    Moves moves;
};

// One control of the build scene, used as the player uses it once the first step is open: it
// changes the picture where it acts (the 3D view or the book), while the same wait without it
// changes next to nothing.
class BuildViewControlsTest : public BuildSceneScreen, public ::testing::WithParamInterface<Control> {
protected:
    void SetUp() override { UseScreen(540, 960); }

    engine::GameObject* Button(const char* name) const {
        const BuildingUI* hud = engine::Object::FindObjectOfType<BuildingUI>();
        if (!hud) return nullptr;
        engine::Transform* found = hud->transform()->Find(name);
        if (!found && hud->drawingLogic && hud->drawingLogic->modelRoot1)
            found = hud->drawingLogic->modelRoot1->transform()->Find(name);
        return found ? found->gameObject() : nullptr;
    }
    // The screen area the control acts on: the whole screen for the view, the book's rect for the book.
    engine::Rect Area(Moves moves) const {
        const BuildingUI* hud = engine::Object::FindObjectOfType<BuildingUI>();
        if (moves != Moves::View && hud && hud->drawingRoot && hud->drawingRoot->isRect())
            return engine::ui::RectGeometry::ScreenRect(
                *static_cast<const engine::RectTransform*>(hud->drawingRoot.get()));
        return {0.0f, 0.0f, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    }
    // Turns the wheel where the probe shows the open step's guide.
    bool WheelOverTheGuide() {
        const auto guide = [&](const engine::GameObject& o) {
            for (const StageBrickInfo& record : stage->curStage->buildDataList)
                if (record.brickObject && engine::testing::ScreenProbe::IsWithin(&o, *record.brickObject)) return true;
            return false;
        };
        const auto point = play->FindDrawn(guide, "the open step's guide");
        return point && play->WheelAt(*point, -3.0f, guide, "the open step's guide");
    }
    // Where the probe shows the first guide brick of the open step, or none.
    std::optional<engine::Vector2> GuidePoint() {
        probe->Invalidate();
        const engine::GameObject* guide = stage->curStage->buildDataList.front().brickObject.get();
        return guide ? probe->FindDrawn(*guide, 1) : std::nullopt;
    }
};

TEST_P(BuildViewControlsTest, ChangesThePictureWhereItActs) {
    OpenFirstStep();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(stage->curStage && !stage->curStage->buildDataList.empty());
    const Control& control = GetParam();
    const engine::Rect area = Area(control.moves);
    const int pixels = static_cast<int>(area.width * area.height);
    const BuildingUI* hud = engine::Object::FindObjectOfType<BuildingUI>();
    ASSERT_TRUE(hud && hud->drawingLogic && hud->drawingLogic->stageTxt);
    const std::string pageBefore = hud->drawingLogic->stageTxt->text();
    const std::optional<engine::Vector2> guideBefore = GuidePoint();

    const auto before = Shot();
    engine.StepSeconds(1.0);
    const auto still = Shot();
    ASSERT_LT(DifferingPixels(*before, *still, area), pixels / 200) << "the scene keeps moving by itself";

    if (control.button) {
        engine::GameObject* button = Button(control.button);
        ASSERT_TRUE(button) << control.button;
        ASSERT_TRUE(play->Tap(*button));
    } else {
        ASSERT_TRUE(WheelOverTheGuide());
    }
    engine.StepSeconds(1.0); // the turn, the zoom or the page has run
    SavePicture(std::string("build_view_control_") + control.name + ".png");
    const auto after = Shot();
    EXPECT_GT(DifferingPixels(*still, *after, area), pixels / 100)
        << control.name << " changes too little of " << (control.moves == Moves::View ? "the view" : "the book");
    if (control.moves == Moves::Page) {
        EXPECT_NE(hud->drawingLogic->stageTxt->text(), pageBefore) << control.name << " leaves the step counter";
    }
    if (control.moves == Moves::View) {
        const std::optional<engine::Vector2> guideAfter = GuidePoint();
        ASSERT_TRUE(guideBefore && guideAfter) << "the guide brick is drawn on top before and after";
        EXPECT_GT(glm::length(*guideAfter - *guideBefore), 4.0f) << control.name << " leaves the guide brick in place";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, BuildViewControlsTest,
    ::testing::Values(Control{"Wheel", nullptr, Moves::View}, Control{"TurnLeft", "RotateLeftBtn", Moves::View},
                      Control{"TurnRight", "RotateRightBtn", Moves::View}, Control{"Side", "Camera1Btn", Moves::Book},
                      Control{"PageNext", "BookNextBtn", Moves::Page}, Control{"PageBack", "BookBackBtn", Moves::Page}),
    [](const ::testing::TestParamInfo<Control>& info) { return std::string(info.param.name); });

// The build's camera rig: the part root being built holds the scene's virtual camera, which is the
// live one; the wheel moves it along its view and the main camera follows it there.
class BuildCameraRigTest : public BuildSceneScreen {
protected:
    void SetUp() override { UseScreen(540, 960); }
};

TEST_F(BuildCameraRigTest, ThePartRootHoldsTheLiveRigAndTheMainCameraFollowsItsZoom) {
    OpenFirstStep();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(stage->curPartRoot && stage->curPartRoot->stageCamera);
    const engine::VirtualCamera* rig = stage->curPartRoot->stageCamera.get();
    EXPECT_EQ(engine::VirtualCamera::Live(), rig);
    const engine::Transform* camera = engine::Camera::main()->transform();
    const engine::Vector3 before = camera->position();
    EXPECT_LT(glm::length(before - rig->transform()->position()), 1e-3f);
    const engine::GameObject& guide = *stage->curStage->buildDataList.front().brickObject;
    const auto isGuide = [&](const engine::GameObject& o) { return engine::testing::ScreenProbe::IsWithin(&o, guide); };
    const auto point = play->FindDrawn(isGuide, "the open step's guide");
    ASSERT_TRUE(point && play->WheelAt(*point, 1.0f, isGuide, "the open step's guide"));
    engine.StepSeconds(0.5);
    EXPECT_GT(glm::length(camera->position() - before), 0.5f) << "the wheel leaves the camera in place";
    EXPECT_LT(glm::length(camera->position() - rig->transform()->position()), 1e-3f) << "the camera left its rig";
}

} // namespace
} // namespace Game::Testing
