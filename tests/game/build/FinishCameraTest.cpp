/*
 * Checks the picture that the finish camera saves and the way dragging moves it around its target.
 * The picture tests draw a quad, let SaveImage work over a few frames, then read the file back
 * from disk and look at its size and centre colour. The orbit test feeds pointer moves to a test
 * engine frame by frame, and the angle clamp is checked on its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/ui/Input.h"
#include "game/build/FinishCamera.h"
#include "tests/engine/gl/GlFixture.h"

namespace Game {
namespace {

using namespace engine;

// A red unit quad at the origin, the shot camera looking at it orthographically from z = -10.
class FinishCameraPictureTest : public gltest::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop too
        // before it builds a scene.
        if (IsSkipped()) return;
        red.color = Color::red();
        MakeQuad("Model", {0, 0, 0}, {1, 0.5f}, &red);
        GameObject* rig = GameObject::Create("FinishCamera");
        finish = rig->AddComponent<FinishCamera>();
        shot = MakeCamera("ShotCamera", true, Color(0.2f, 0.4f, 0.6f, 1));
        shot->orthographicSize = 2.0f; // four units span the 512-pixel picture: 128 per unit
        // The camera waits inactive; SaveImage switches it on for the shot.
        shot->gameObject()->SetActive(false);
        finish->shotCamera = shot;
    }

    // A file that cannot be opened yields no bytes instead of an exception. Null means that
    // LoadImage did not accept the bytes; the 1 x 1 size is only a start.
    std::unique_ptr<Texture2D> ReadPicture(const std::string& name) {
        std::ifstream file(FinishCamera::PicturePath(name), std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        auto picture = std::make_unique<Texture2D>(1, 1);
        if (!picture->LoadImage(bytes)) return nullptr;
        return picture;
    }

    // The quad draws with this material, so a test can recolour the model through it between two
    // pictures.
    Material red{"Unlit/Color"};
    FinishCamera* finish = nullptr;
    Camera* shot = nullptr;
};

TEST_F(FinishCameraPictureTest, SavesThePictureCroppedToTheModelUnderScreenshot) {
    finish->SaveImage("Model_1001");
    EXPECT_TRUE(shot->gameObject()->activeSelf());
    // SaveImage returns with the camera still on; the saving and the clean-up happen during these
    // frames.
    harness.Step(3);
    const std::string path = FinishCamera::PicturePath("Model_1001");
    EXPECT_EQ(path, Application::persistentDataPath() + "/Screenshot/Model_1001.png");
    auto picture = ReadPicture("Model_1001");
    ASSERT_TRUE(picture);
    // The quad covers 128 x 64 pixels: the cut is its extent (127 x 63) plus two.
    EXPECT_NEAR(picture->width(), 129, 1);
    EXPECT_NEAR(picture->height(), 65, 1);
    EXPECT_TRUE(gltest::PixelNear(picture->GetPixel32(picture->width() / 2, picture->height() / 2), {255, 0, 0, 255}));
    EXPECT_FALSE(shot->gameObject()->activeSelf()); // hidden again, with its target and clear mode restored
    EXPECT_FALSE(shot->targetTexture);
    EXPECT_EQ(shot->clearFlags, CameraClearFlags::Skybox);
}

TEST_F(FinishCameraPictureTest, ASecondPictureOfTheSameNameReplacesTheFirst) {
    finish->SaveImage("Shot");
    harness.Step(3);
    // The new colour tells the files apart: if the first picture had stayed, its centre would
    // still be red.
    red.color = Color::green();
    finish->SaveImage("Shot");
    harness.Step(3);
    auto picture = ReadPicture("Shot");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(gltest::PixelNear(picture->GetPixel32(picture->width() / 2, picture->height() / 2), {0, 255, 0, 255}));
    // One entry in the folder also rules out a second file saved beside the first.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Application::persistentDataPath() + "/Screenshot"),
                            std::filesystem::directory_iterator{}),
              1);
}

TEST(FinishCameraTest, DragsOrbitAndPitchStopsAtItsLimits) {
    engine::testing::TestEngine harness;
    GameObject* centre = GameObject::Create("Target");
    GameObject* rig = GameObject::Create("Camera");
    // Set before the component is added, so that the orbit starts at a pitch of 30 degrees.
    rig->transform()->SetLocalEulerAngles({30, 0, 0});
    auto* camera = rig->AddComponent<FinishCamera>();
    camera->target = centre->transform();
    // The offset (0, 5, -8) gives the distance: the root of 25 + 64 = 89, about 9.43.
    rig->transform()->SetPosition({0, 5, -8});
    harness.Step();
    EXPECT_NEAR(camera->distance, std::sqrt(89.0f), 1e-4f);
    EXPECT_NEAR(glm::length(rig->transform()->position()), camera->distance, 1e-4f);

    // The cases build on each other. From 30, 100 pixels down add 10 degrees and give 40; the next
    // move runs far past the top and stops at 80; the last starts from 80 and stops at 10.
    struct Case {
        float dy;         // pointer movement up, pixels
        float pitchAfter; // degrees
    } cases[] = {{-100, 40}, {-10000, 80}, {10000, 10}};
    // The pointer is not released until the test ends, so all the moves belong to one drag.
    Input::PointerDown(-1, {100, 100});
    harness.Step();
    Vector2 at{100, 100};
    for (const auto& c : cases) {
        at.y += c.dy;
        Input::PointerMove(-1, at);
        harness.Step();
        EXPECT_NEAR(camera->pitch(), c.pitchAfter, 1e-3f) << c.dy;
    }
    at.x += 50; // yaw follows Mouse X without limits
    Input::PointerMove(-1, at);
    harness.Step();
    // The yaw starts at 0, so it equals this one move's share.
    EXPECT_NEAR(camera->yaw(), 50 * Input::kAxisPerPixel * camera->xSpeed * 0.02f, 1e-3f);
    EXPECT_NEAR(glm::length(rig->transform()->position()), camera->distance, 1e-3f);
}

TEST(FinishCameraTest, ClampAngleWrapsOnceThenClamps) {
    // An angle beyond a full turn is brought back by 360 first: -370 becomes -10 and 400 becomes
    // 40, both within their limits.
    EXPECT_FLOAT_EQ(FinishCamera::ClampAngle(-370, -90, 90), -10);
    EXPECT_FLOAT_EQ(FinishCamera::ClampAngle(400, 0, 90), 40);
    // No wrap is needed here; 85 is cut to the upper limit, and 5 below is raised to the lower
    // one.
    EXPECT_FLOAT_EQ(FinishCamera::ClampAngle(85, 10, 80), 80);
    EXPECT_FLOAT_EQ(FinishCamera::ClampAngle(5, 10, 80), 10);
}

} // namespace
} // namespace Game
