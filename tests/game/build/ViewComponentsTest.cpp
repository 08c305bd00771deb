/*
 * Drives the view components of the build scene (turntables, camera zoom and pan, aspect scaling,
 * hiding, outline, gyroscope) without loading that scene. Each test creates bare objects, adds the
 * component and sets its references by hand, then feeds input and steps the engine harness. Input
 * is set between frames and takes effect in the next step, so press, move and release each get a
 * frame of their own. Several tests run a table of cases on one object, where each case starts
 * from the position the case before it left.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Input.h"
#include "game/build/CameraController.h"
#include "game/build/GyroCameraControl.h"
#include "game/build/OutlineCamera.h"
#include "game/build/RotateObject.h"
#include "game/build/RotateOnSwipe.h"
#include "game/build/SceneAdapter.h"
#include "game/build/VisionObject.h"

namespace Game {
namespace {

using namespace engine;

class ViewComponentsTest : public ::testing::Test {
protected:
    // The frame after each event lets a component that reads the input once per frame see the
    // press, the move and the release separately. With all three in one frame, the distance could
    // not be followed.
    void Swipe(float dx) {
        Input::PointerDown(-1, {300, 500});
        harness.Step();
        Input::PointerMove(-1, {300 + dx, 500});
        harness.Step();
        Input::PointerUp(-1, {300 + dx, 500});
        harness.Step();
    }
    // Maps the angle to the range above -180 up to 180, so a left turn reads as negative: 270
    // becomes -90, while 180 stays 180.
    static float Yaw(const Transform* t) {
        const float y = t->localEulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }
    engine::testing::TestEngine harness;
};

TEST_F(ViewComponentsTest, SwipesPastFiftyPixelsTurnAQuarterOneAtATime) {
    auto* swipe = GameObject::Create("Turntable")->AddComponent<RotateOnSwipe>();
    // The yaws add up over the cases. 50 pixels is not yet a swipe, 51 turns from 0 to 90, -51
    // turns back to 0, and -120 gives -90: a single quarter, although it is more than twice the
    // threshold.
    struct Case {
        float dx;
        float yaw; // after the turn has run
    } cases[] = {{50, 0}, {51, 90}, {-51, 0}, {-120, -90}};
    for (const auto& c : cases) {
        Swipe(c.dx);
        // The turn has to be over before the next case, since a swipe during a turn would be
        // ignored. 0.6 seconds is enough, while after 0.2 seconds the turn is still running.
        harness.StepSeconds(0.6);
        EXPECT_NEAR(Yaw(swipe->transform()), c.yaw, 1e-3f) << c.dx;
    }
    // Starts from the -90 of the last case, so one left turn ends at 0. If the second call counted
    // as well, the yaw would be 90.
    swipe->RotateLeft();
    harness.StepSeconds(0.2);
    swipe->RotateLeft(); // ignored while the first turn runs
    harness.StepSeconds(0.6);
    EXPECT_NEAR(Yaw(swipe->transform()), 0, 1e-3f);
}

TEST_F(ViewComponentsTest, APinchMovesTheMainCameraWithinTheZoomBounds) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Camera>();
    auto* swipe = GameObject::Create("Turntable")->AddComponent<RotateOnSwipe>();
    Input::PointerDown(0, {100, 100});
    Input::PointerDown(1, {200, 100});
    harness.Step();
    Input::PointerMove(1, {200 + 60, 100}); // 60 pixels apart more in one frame of 1/60 s
    harness.Step();
    // The fingers go from 100 to 160 pixels apart. 60 pixels times 1/60 s is 1, which is taken off
    // the starting zoom of 40, and the camera stands at minus the zoom on its z axis.
    EXPECT_NEAR(swipe->zoomCurrent, 40 - 1, 1e-4f);
    EXPECT_NEAR(cameraObject->transform()->localPosition().z, -39, 1e-4f);
    Input::PointerMove(1, {200 + 60 + 100000, 100});
    harness.Step();
    // A huge spread asks for a zoom far below the minimum, and the exact comparison shows that the
    // value is clamped to the bound itself.
    EXPECT_EQ(swipe->zoomCurrent, swipe->zoomMin);
}

TEST_F(ViewComponentsTest, SceneAdapterScalesByAspectAndStacksNothingWithoutABootCamera) {
    auto* adapter = GameObject::Create("Adapter")->AddComponent<SceneAdapter>();
    // The cases agree with half the aspect held between 0.9 and 1: 1.9 gives 0.95, 16:9 would give
    // 0.889 and is raised to 0.9, and 19.5:9 would give 1.08 and is cut to 1. A portrait screen
    // gets the lower bound too.
    struct Case {
        float aspect, scale;
    } cases[] = {{16.0f / 9.0f, 0.9f}, {19.5f / 9.0f, 1.0f}, {1.9f, 0.95f}, {0.5625f, 0.9f}, {2.0f, 1.0f}};
    for (const auto& c : cases) EXPECT_NEAR(adapter->ScaleFor(c.aspect), c.scale, 1e-5f) << c.aspect;

    // 1900 by 1000 is an aspect of 1.9, hence the scale of 0.95 expected below. It is set before
    // the adapter runs its first frame.
    Screen::SetResolution(1900, 1000, false);
    GameObject* scene = GameObject::Create("Scene");
    GameObject* tray = GameObject::Create("Tray");
    auto* camera = GameObject::Create("Main")->AddComponent<Camera>();
    // A rect that differs from the full screen in position and size, so that ResetCam has
    // something to undo.
    camera->rect = Rect(0.1f, 0.1f, 0.5f, 0.5f);
    auto* second = GameObject::Create("Adapted")->AddComponent<SceneAdapter>();
    second->sceneRoot = scene->transform();
    second->tileRoot = tray->transform();
    second->MainCamera = camera;
    second->camList = {camera};
    harness.Step();
    EXPECT_NEAR(scene->transform()->localScale().x, 0.95f, 1e-5f);
    EXPECT_NEAR(tray->transform()->localScale().z, 0.95f, 1e-5f);
    EXPECT_TRUE(camera->cameraStack.empty());
    second->ResetCam();
    EXPECT_EQ(camera->rect.width, 1.0f);
    EXPECT_EQ(camera->rect.x, 0.0f);
}

TEST_F(ViewComponentsTest, VisionObjectHidesWhenEnabledAndShowsOnlyWhileEnabled) {
    GameObject* holder = GameObject::Create("Vision");
    GameObject* mesh = GameObject::Create("Mesh", holder->transform());
    auto* renderer = mesh->AddComponent<MeshRenderer>();
    GameObject* label = GameObject::Create("Label");
    auto* vision = holder->AddComponent<VisionObject>();
    vision->uiRoot = label;
    // The label was assigned after the component had been added. Switching it off and on runs the
    // enabling step again, this time with the label known, so both the mesh and the label get
    // hidden.
    vision->SetEnabled(false);
    vision->SetEnabled(true);
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FALSE(label->activeSelf());
    vision->ShowMesh(true);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_TRUE(label->activeSelf());
    // Hides the mesh first, so that the ShowMesh(true) after disabling would be noticed if it
    // still reached the renderer or the label.
    vision->ShowMesh(false);
    vision->SetEnabled(false);
    vision->ShowMesh(true); // disabled: only the flag changes
    EXPECT_TRUE(vision->isShow);
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FALSE(label->activeSelf());
}

TEST_F(ViewComponentsTest, OutlineCameraGivesItsCameraTheOutlineMaterialUntilDestroyed) {
    GameObject* object = GameObject::Create("OutlineCamera");
    auto* camera = object->AddComponent<Camera>();
    // The camera is added first because the component looks for one on its own object, as the
    // object without a camera at the end shows.
    auto* outline = object->AddComponent<OutlineCamera>();
    ASSERT_TRUE(camera->outlineMaterial);
    EXPECT_EQ(camera->outlineMaterial.get(), outline->material());
    EXPECT_FLOAT_EQ(camera->outlineMaterial->GetFloat("_Outline"), OutlineCamera::kOutlineWidth);
    // Destroys the component at once and not at the end of the frame, so the camera's material can
    // be checked without a step.
    Object::DestroyImmediate(outline);
    EXPECT_FALSE(camera->outlineMaterial);

    auto* bare = GameObject::Create("NoCamera")->AddComponent<OutlineCamera>();
    EXPECT_EQ(bare->material(), nullptr); // without a camera it makes nothing
}

TEST_F(ViewComponentsTest, GyroTurnsAroundThePivotWithinItsLimits) {
    GameObject* pivot = GameObject::Create("Pivot");
    GameObject* rig = GameObject::Create("Rig");
    rig->transform()->SetPosition({0, 0, -10});
    auto* gyro = rig->AddComponent<GyroCameraControl>();
    gyro->pivot = pivot;
    harness.Step(); // no gyroscope: nothing happens
    EXPECT_FALSE(Input::gyro().enabled);

    // Support is switched on before the second component is created, so that one finds a gyroscope
    // from its first frame on.
    Input::SetGyroSupported(true);
    auto* tilted = GameObject::Create("Tilted")->AddComponent<GyroCameraControl>();
    tilted->pivot = pivot;
    tilted->transform()->SetPosition({0, 0, -10});
    harness.Step();
    EXPECT_TRUE(Input::gyro().enabled);
    Input::gyro().rotationRate = {0, 3, 0}; // 0.2 degrees of yaw per 1/60 s frame
    harness.Step(5);
    // Five frames of 0.2 degrees make 1 degree.
    EXPECT_NEAR(tilted->yawTurned(), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::length(tilted->transform()->position()), 10.0f, 1e-4f); // on its circle round the pivot
    // Another 20 frames ask for 4 degrees more, 5 in all, which the limit cuts short.
    harness.Step(20);
    EXPECT_FLOAT_EQ(tilted->yawTurned(), tilted->rotationLimitX); // held at the limit
    const float x = tilted->transform()->position().x;
    harness.Step(5);
    EXPECT_FLOAT_EQ(tilted->transform()->position().x, x); // no turn past it
    tilted->ResetView();
    EXPECT_NEAR(glm::length(tilted->transform()->rotation() - QuaternionUtil::identity()), 0.0f, 1e-5f);
}

TEST_F(ViewComponentsTest, CameraControllerPansWithinItsBoundsZoomsAndTurnsByQuarters) {
    GameObject* model = GameObject::Create("Model");
    GameObject* cameraHolder = GameObject::Create("CameraHolder");
    auto* controller = GameObject::Create("Controller")->AddComponent<CameraController>();
    controller->target = model->transform();
    controller->cameraTarget = cameraHolder->transform();
    // The pan is 0.01 units per pixel and adds up over the cases. 500 to the right would give x =
    // 5 but is held at 0, and -500 is held at -3. From there 150 gives -1.5, and -300 takes z from
    // 1 to -2.
    struct Case {
        float dx, dy;
        float x, z; // local position of the model afterwards
    } cases[] = {{500, 100, 0, 1}, {-500, 0, -3, 1}, {150, -300, -1.5f, -2}};
    for (const auto& c : cases) {
        Input::PointerDown(-1, {600, 600});
        harness.Step();
        Input::PointerMove(-1, {600 + c.dx, 600 + c.dy});
        harness.Step();
        Input::PointerUp(-1, {600 + c.dx, 600 + c.dy});
        harness.Step();
        EXPECT_NEAR(model->transform()->localPosition().x, c.x, 1e-4f) << c.dx;
        EXPECT_NEAR(model->transform()->localPosition().z, c.z, 1e-4f) << c.dy;
    }
    Input::MouseWheel(-3); // away: zoom out by 3 notches of 0.1 x 10
    harness.Step();
    EXPECT_NEAR(controller->zoomCurrent, 43, 1e-4f);
    EXPECT_NEAR(cameraHolder->transform()->localPosition().z, -43, 1e-4f);
    // 100 notches would add 100 to the zoom, so the value stops at the maximum.
    Input::MouseWheel(-100);
    harness.Step();
    EXPECT_EQ(controller->zoomCurrent, controller->zoomMax);

    // The left turn adds 90 degrees, the repeated call is dropped, and the right turn leads back
    // to 0.
    controller->RotateLeft();
    harness.StepSeconds(0.2);
    controller->RotateLeft(); // ignored while the first turn runs
    harness.StepSeconds(0.6);
    EXPECT_NEAR(Yaw(model->transform()), 90, 1e-3f);
    controller->RotateRight();
    harness.StepSeconds(0.6);
    EXPECT_NEAR(Yaw(model->transform()), 0, 1e-3f);
}

TEST_F(ViewComponentsTest, TheTurntableTurnsPitchesWithinItsLimitsAndResets) {
    // A width of 1000 puts the edge of the turning area at x = 650: the press at 100 turns the
    // model, the one at 700 does not.
    Screen::SetResolution(1000, 1000, false);
    GameObject* table = GameObject::Create("Turntable");
    // Placed before the component is added, which takes this position as its home.
    table->transform()->SetLocalPosition({0, -2, -0.2f});
    GameObject* model = GameObject::Create("Model", table->transform());
    auto* turntable = table->AddComponent<RotateObject>();
    turntable->target = model->transform();
    EXPECT_EQ(turntable->homePosition(), Vector3(0, -2, -0.2f));
    Input::PointerDown(-1, {100, 500});
    harness.Step();
    Input::PointerMove(-1, {130, 500 + 6000}); // far up: the pitch stops at its upper limit
    harness.Step();
    EXPECT_FLOAT_EQ(turntable->pitch(), turntable->yMaxLimit);
    EXPECT_NE(Yaw(model->transform()), 0.0f);
    Input::PointerUp(-1, {130, 6500});
    harness.Step();
    // A press on the right 35 % of the screen does not turn.
    const float yaw = Yaw(model->transform());
    Input::PointerDown(-1, {700, 500});
    harness.Step();
    Input::PointerMove(-1, {760, 500});
    harness.Step();
    Input::PointerUp(-1, {760, 500});
    harness.Step();
    EXPECT_FLOAT_EQ(Yaw(model->transform()), yaw);
    // A right drag pans it in world space.
    Input::MouseButtonDown(1, {500, 500});
    harness.Step();
    Input::PointerMove(-1, {560, 500});
    harness.Step();
    // 60 pixels at 60 pixels per unit move the table from x = 0 to 1.
    EXPECT_NEAR(table->transform()->position().x, 60.0f / 60.0f, 1e-4f);
    Input::MouseButtonUp(1, {560, 500});
    harness.Step();

    // SetPos also replaces the home, so ResetPos returns here and not to the first position. The
    // pan, the pitch and the yaw from the steps above are cleared as well.
    turntable->SetPos({0, -3, -0.3f});
    turntable->ResetPos();
    EXPECT_EQ(table->transform()->localPosition(), Vector3(0, -3, -0.3f));
    EXPECT_EQ(turntable->pitch(), 0.0f);
    EXPECT_NEAR(Yaw(model->transform()), 0.0f, 1e-4f);
}

} // namespace
} // namespace Game
