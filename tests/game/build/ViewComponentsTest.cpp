#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Input.h"
#include "game/build/GyroCameraControl.h"
#include "game/build/OutlineCamera.h"
#include "game/build/RotateOnSwipe.h"
#include "game/build/SceneAdapter.h"
#include "game/build/VisionObject.h"

namespace Game {
namespace {

using namespace engine;

class ViewComponentsTest : public ::testing::Test {
protected:
    void Swipe(float dx) {
        Input::PointerDown(-1, {300, 500});
        harness.Step();
        Input::PointerMove(-1, {300 + dx, 500});
        harness.Step();
        Input::PointerUp(-1, {300 + dx, 500});
        harness.Step();
    }
    static float Yaw(const Transform* t) {
        const float y = t->localEulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }
    engine::testing::TestEngine harness;
};

TEST_F(ViewComponentsTest, SwipesPastFiftyPixelsTurnAQuarterOneAtATime) {
    auto* swipe = GameObject::Create("Turntable")->AddComponent<RotateOnSwipe>();
    struct Case {
        float dx;
        float yaw; // after the turn has run
    } cases[] = {{50, 0}, {51, 90}, {-51, 0}, {-120, -90}};
    for (const auto& c : cases) {
        Swipe(c.dx);
        harness.StepSeconds(0.6);
        EXPECT_NEAR(Yaw(swipe->transform()), c.yaw, 1e-3f) << c.dx;
    }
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
    EXPECT_NEAR(swipe->zoomCurrent, 40 - 1, 1e-4f);
    EXPECT_NEAR(cameraObject->transform()->localPosition().z, -39, 1e-4f);
    Input::PointerMove(1, {200 + 60 + 100000, 100});
    harness.Step();
    EXPECT_EQ(swipe->zoomCurrent, swipe->zoomMin);
}

TEST_F(ViewComponentsTest, SceneAdapterScalesByAspectAndStacksNothingWithoutABootCamera) {
    auto* adapter = GameObject::Create("Adapter")->AddComponent<SceneAdapter>();
    struct Case {
        float aspect, scale;
    } cases[] = {{16.0f / 9.0f, 0.9f}, {19.5f / 9.0f, 1.0f}, {1.9f, 0.95f}, {0.5625f, 0.9f}, {2.0f, 1.0f}};
    for (const auto& c : cases) EXPECT_NEAR(adapter->ScaleFor(c.aspect), c.scale, 1e-5f) << c.aspect;

    Screen::SetResolution(1900, 1000, false);
    GameObject* scene = GameObject::Create("Scene");
    GameObject* tray = GameObject::Create("Tray");
    auto* camera = GameObject::Create("Main")->AddComponent<Camera>();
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
    vision->SetEnabled(false);
    vision->SetEnabled(true);
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FALSE(label->activeSelf());
    vision->ShowMesh(true);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_TRUE(label->activeSelf());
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
    auto* outline = object->AddComponent<OutlineCamera>();
    ASSERT_TRUE(camera->outlineMaterial);
    EXPECT_EQ(camera->outlineMaterial.get(), outline->material());
    EXPECT_FLOAT_EQ(camera->outlineMaterial->GetFloat("_Outline"), OutlineCamera::kOutlineWidth);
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

    Input::SetGyroSupported(true);
    auto* tilted = GameObject::Create("Tilted")->AddComponent<GyroCameraControl>();
    tilted->pivot = pivot;
    tilted->transform()->SetPosition({0, 0, -10});
    harness.Step();
    EXPECT_TRUE(Input::gyro().enabled);
    Input::gyro().rotationRate = {0, 3, 0}; // 0.2 degrees of yaw per 1/60 s frame
    harness.Step(5);
    EXPECT_NEAR(tilted->yawTurned(), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::length(tilted->transform()->position()), 10.0f, 1e-4f); // on its circle round the pivot
    harness.Step(20);
    EXPECT_FLOAT_EQ(tilted->yawTurned(), tilted->rotationLimitX); // held at the limit
    const float x = tilted->transform()->position().x;
    harness.Step(5);
    EXPECT_FLOAT_EQ(tilted->transform()->position().x, x); // no turn past it
    tilted->ResetView();
    EXPECT_NEAR(glm::length(tilted->transform()->rotation() - QuaternionUtil::identity()), 0.0f, 1e-5f);
}

} // namespace
} // namespace Game
