#include "tests/game/build/BuildSceneScreen.h"
#include "tests/game/build/PixelCompare.h"
#include "tests/game/build/TrayCounters.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/ScreenProbe.h"
#include "game/build/BuildStage.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/BuildingUI.h"
#include "game/build/DrawingLogic.h"
#include "game/build/PackObject.h"
#include "game/build/SceneTown.h"
#include "game/build/TilesIcon.h"

#include <algorithm>
#include <string>

namespace Game::Testing {
namespace {

struct Shape {
    int width;
    int height;
    const char* name;
};

// The build scene at one screen shape: what the player must see to build is drawn where the game
// puts it, with nothing over it.
class BuildSceneViewTest : public BuildSceneScreen, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override { UseScreen(GetParam().width, GetParam().height); }

    // Whether `object` (or a child) is drawn on top somewhere inside the area its renderers project
    // onto; the failure names what the probe sees.
    void ExpectShown(const engine::GameObject* object, const std::string& what) {
        ASSERT_TRUE(object) << what;
        const std::optional<engine::Vector2> found = probe->FindDrawn(*object, 1);
        EXPECT_TRUE(found) << what << " (" << engine::testing::ScreenProbe::PathOf(object)
                           << ") is not drawn on top; the screen shows\n"
                           << probe->DrawnSummary();
        if (!found) return;
        const engine::Rect area = DrawnArea(*object);
        EXPECT_TRUE(area.Contains(*found))
            << what << " is found at " << found->x << ", " << found->y << " outside where the game draws it, " << area.x
            << ", " << area.y << " to " << area.xMax() << ", " << area.yMax();
    }
    // Whether the label, which the probe's object-id picture leaves out, is drawn around its point
    // on screen with no UI over it: hiding it changes the pixels there.
    void ExpectLabelShown(engine::GameObject* label, const std::string& what) {
        ASSERT_TRUE(label && label->activeInHierarchy()) << what;
        const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(label->transform()->position());
        const engine::Vector2 point(at.x, at.y);
        ASSERT_TRUE(at.z > 0.0f && point.x >= 0 && point.y >= 0 && point.x < GetParam().width &&
                    point.y < GetParam().height)
            << what << " lies off screen at " << point.x << ", " << point.y;
        EXPECT_FALSE(probe->At(point).overUI)
            << what << ": " << engine::testing::ScreenProbe::Describe(probe->At(point));
        const float size = static_cast<float>(GetParam().height) * 0.04f;
        const engine::Rect area(point.x - size, point.y - size, 2.0f * size, 2.0f * size);
        const auto shown = Shot();
        label->SetActive(false);
        const auto hidden = Shot();
        label->SetActive(true);
        EXPECT_GT(DifferingPixels(*shown, *hidden, area), static_cast<int>(size))
            << what << " changes nothing on screen";
    }
    // Pixels by which the silhouette the probe shows may lie inside the one drawn.
    static constexpr int kEdgeSlack = 6;

    void ExpectPressable(const engine::GameObject* element, const std::string& what) {
        ASSERT_TRUE(element) << what;
        EXPECT_TRUE(probe->FindPointerTarget(*element)) << what << " takes the pointer nowhere";
    }
};

TEST_P(BuildSceneViewTest, TheBagTheModelTheStepGuideTheLooseBricksTheTrayAndTheHudAreInView) {
    EnterBuild();
    ASSERT_TRUE(StepUntil([&] { return stage->bag && stage->bag->isOpening; }, 10.0));
    ASSERT_TRUE(stage->bag->uiRoot);
    ExpectLabelShown(stage->bag->uiRoot.get(), "the closed bag's swipe prompt");
    ASSERT_TRUE(Drags().OpenBag(*stage));
    ASSERT_TRUE(StepUntil([&] { return stage->isCanAuto && !stage->isShowPack; }, 10.0));
    engine.StepSeconds(1.5); // the bricks come to rest
    probe->Invalidate();
    SavePicture(std::string("build_scene_view_") + GetParam().name + ".png");

    ExpectShown(stage->modelRoot->gameObject(), "the placed bricks");
    ASSERT_TRUE(stage->curStage);
    for (const StageBrickInfo& record : stage->curStage->buildDataList)
        ExpectShown(record.brickObject.get(), "the guide brick " + record.designID);
    ASSERT_FALSE(stage->looseBricks.empty());
    for (const auto& brick : stage->looseBricks)
        if (brick && brick->gameObject()->activeInHierarchy())
            ExpectShown(brick->gameObject(), "the loose brick " + brick->BricksID);
    ASSERT_FALSE(stage->trayIcons.empty());
    for (const auto& icon : stage->trayIcons) {
        ASSERT_TRUE(icon);
        ExpectShown(icon->modelRoot->gameObject(), "the tray icon " + icon->gameObject()->name);
        ASSERT_TRUE(icon->countTxt);
        ExpectLabelShown(icon->countTxt->gameObject(), "the counter of " + icon->gameObject()->name);
    }
    EXPECT_EQ(TrayCounters::Covered(*probe, *stage), "") << "a tray icon covers a counter";
    auto* hud = engine::Object::FindObjectOfType<BuildingUI>();
    ASSERT_TRUE(hud);
    for (const char* button :
         {"SettingBtn", "AvatarBtn", "BookBackBtn", "BookNextBtn", "RotateLeftBtn", "RotateRightBtn"})
        ExpectPressable(hud->transform()->Find(button) ? hud->transform()->Find(button)->gameObject() : nullptr,
                        button);
    ASSERT_TRUE(hud->drawingLogic);
    ExpectPressable(hud->drawingLogic->modelRoot1->transform()->Find("Camera1Btn")->gameObject(), "the book");
}

// The open step's red ring, measured along the guide brick's middle row: the red pixels left of
// where the probe shows the brick's silhouette begin, at the camera's distance, nearer and farther.
TEST_P(BuildSceneViewTest, TheOpenStepsOutlineIsFivePixelsWideAtEveryZoom) {
    OpenFirstStep();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(stage->curStage && !stage->curStage->buildDataList.empty());
    const engine::GameObject& guide = *stage->curStage->buildDataList.front().brickObject;
    const auto isGuide = [&](const engine::GameObject& o) { return engine::testing::ScreenProbe::IsWithin(&o, guide); };
    for (const float notches : {0.0f, 1.0f, -3.0f}) {
        SCOPED_TRACE("wheel " + std::to_string(notches));
        if (notches != 0.0f) {
            const auto point = play->FindDrawn(isGuide, "the open step's guide");
            ASSERT_TRUE(point && play->WheelAt(*point, notches, isGuide, "the open step's guide"));
            engine.StepSeconds(0.5);
            probe->Invalidate();
        }
        const engine::Rect area = DrawnArea(guide);
        const int row = static_cast<int>(area.center().y);
        const auto showsGuide = [&](int x) {
            const engine::testing::ProbeSample sample = probe->At({static_cast<float>(x), static_cast<float>(row)});
            return sample.drawn && isGuide(*sample.drawn);
        };
        int edge = std::max(0, static_cast<int>(area.x) - 20);
        while (edge < area.xMax() && !showsGuide(edge)) ++edge;
        ASSERT_TRUE(showsGuide(edge)) << "the guide is not drawn along row " << row;
        const auto shot = Shot();
        const auto red = [&](int x) {
            const engine::Color32 pixel = shot->GetPixel32(x, row);
            return pixel.r >= 150 && pixel.g <= 100 && pixel.b <= 100;
        };
        int x = edge - 1;
        while (x > edge - kEdgeSlack && x > 0 && !red(x)) --x; // the probe's and the picture's edges differ a little
        int ring = 0;
        for (; x >= 0 && red(x); --x) ++ring;
        EXPECT_NEAR(ring, BE::BuildStage::kOutlineWidth, 1.0) << "at row " << row << " left of x " << edge;
    }
}

// The input lowered as for the tallest step of the shipped models (about 8.7 above the part's
// base): the desk under the model covers no part of the tray, and a brick held just below the
// desk's front edge is drawn there, not hidden under the desk.
TEST_P(BuildSceneViewTest, TheDeskLoweredForTheTallestStepHidesNeitherTheTrayNorTheHeldBrick) {
    OpenFirstStep();
    if (HasFatalFailure()) return;
    constexpr float kTallestStep = 9.0f;
    const float d = -2.0f - kTallestStep;
    stage->sceneTown->transform()->SetLocalPosition({0.0f, d, d / 10.0f});
    engine.Step();
    probe->Invalidate();
    auto* hud = engine::Object::FindObjectOfType<BuildingUI>();
    ASSERT_TRUE(hud && hud->tableRoot);
    const engine::GameObject& desk = *hud->tableRoot->gameObject();
    const engine::Vector2 half = stage->trayHalfSize;
    for (float x = -half.x + 0.5f; x <= half.x - 0.5f; x += 1.0f)
        for (float z = -half.y + 0.5f; z <= half.y - 0.5f; z += 1.0f) {
            const engine::Vector3 floor = stage->iconRoot->TransformPoint({x, 0.1f, z});
            const auto sample = probe->At(BrickDrag::ScreenPoint(floor));
            EXPECT_FALSE(engine::testing::ScreenProbe::IsWithin(sample.drawn.get(), desk))
                << "the desk covers the tray at " << x << ", " << z;
        }

    const engine::Rect edge = DrawnArea(desk);
    const engine::Vector2 aim(edge.center().x, edge.y - 15.0f); // just below the desk's front edge
    const auto loose = [&](const engine::GameObject& o) { return BrickDrag::LooseOwning(o, *stage) != nullptr; };
    ASSERT_TRUE(play->PressDrawn(loose, "a loose brick"));
    ASSERT_TRUE(stage->sceneTown->buildingSelected);
    const engine::GameObject& held = *stage->sceneTown->buildingSelected->gameObject();
    ASSERT_TRUE(play->DragTo(aim - engine::Vector2(0.0f, BE::SceneTown::kRayLift)));
    engine.StepSeconds(0.5);
    probe->Invalidate();
    const auto drawn = probe->FindDrawn(held);
    ASSERT_TRUE(drawn) << "the held brick is drawn nowhere; the screen shows\n" << probe->DrawnSummary();
    EXPECT_LT(glm::length(*drawn - aim), 0.12f * static_cast<float>(GetParam().height));
    const engine::Rect area = DrawnArea(held);
    EXPECT_GT(static_cast<float>(probe->DrawnPixels(held)), 0.6f * area.width * area.height)
        << "the held brick is mostly hidden";
    play->Release();
}

INSTANTIATE_TEST_SUITE_P(Shapes, BuildSceneViewTest,
                         ::testing::Values(Shape{540, 960, "540x960"}, Shape{1080, 1920, "1080x1920"},
                                           Shape{1080, 2340, "1080x2340"}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::string("S") + info.param.name;
                         });

} // namespace
} // namespace Game::Testing
