#include "tests/game/core/boot/BootFixture.h"
#include "tests/game/ScreenPlay.h"
#include "tests/game/build/BrickDrag.h"
#include "tests/game/build/PixelCompare.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/testing/ScreenProbe.h"
#include "engine/ui/Input.h"
#include "game/build/BuildSceneState.h"
#include "game/build/BuildStage.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/BuildingUI.h"
#include "game/build/DrawingLogic.h"
#include "game/build/PackObject.h"
#include "game/build/TilesIcon.h"
#include "game/core/SceneLoadMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/ui/MainLogicScene.h"

#include <fstream>

namespace Game::Testing {
namespace {

struct Shape {
    int width;
    int height;
    const char* name;
};

// The build scene drawn off-screen at one screen shape: what the player must see to build is drawn
// where the game puts it, with nothing over it.
class BuildSceneViewTest : public BootFixture, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(GetParam().width, GetParam().height, false);
        std::string error;
        auto backend = engine::gl::GlRenderBackend::CreateOffscreen(&error);
        if (!backend) GTEST_SKIP() << "no EGL device for off-screen OpenGL: " << error;
        engine::RenderSystem::SetBackend(std::move(backend));
        screen = std::make_unique<ScreenPlay>(engine);
        if (!screen->available()) GTEST_SKIP() << "no screen probe: " << screen->error();
        probe = &screen->probe();
        play = &screen->play();
    }
    void TearDown() override {
        screen.reset();
        engine::RenderSystem::SetBackend(nullptr);
        BootFixture::TearDown();
    }
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            engine.Step();
        }
        return done();
    }
    void EnterBuild() {
        Boot(true);
        ASSERT_TRUE(StepUntil(
            [] {
                return dynamic_cast<MainLogicScene*>(SceneLoadMgr::Instance()->CurrentLogic()) &&
                       !SceneLoadMgr::Instance()->IsSwitching();
            },
            30.0));
        PlayerMgr& player = *PlayerMgr::Instance();
        for (int guide = 1; guide <= 3; ++guide) player.FinishGuide(guide);
        SceneLoadMgr::Instance()->EnterBuildStage(player.EnterSet(player.GetPlayerData()->curSetID, -1));
        ASSERT_TRUE(StepUntil(
            [] {
                return dynamic_cast<BuildSceneState*>(SceneLoadMgr::Instance()->CurrentLogic()) &&
                       !SceneLoadMgr::Instance()->IsSwitching();
            },
            30.0));
        stage = engine::Object::FindObjectOfType<BE::BuildStageRoot>();
        ASSERT_TRUE(stage);
    }
    // Swipes the bag open where the probe shows it on top.
    bool OpenBag() {
        return BrickDrag(*play, [this](const BrickDrag::Condition& done, double seconds) {
                   return StepUntil(done, seconds);
               }).OpenBag(*stage);
    }
    // Whether `object` (or a child) is drawn on top somewhere; the failure names what the probe sees.
    void ExpectShown(const engine::GameObject* object, const std::string& what) {
        ASSERT_TRUE(object) << what;
        EXPECT_TRUE(probe->FindDrawn(*object, 1))
            << what << " (" << engine::testing::ScreenProbe::PathOf(object) << ") is not drawn on top; the screen shows\n"
            << probe->DrawnSummary();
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
        EXPECT_FALSE(probe->At(point).overUI) << what << ": " << engine::testing::ScreenProbe::Describe(probe->At(point));
        const float size = static_cast<float>(GetParam().height) * 0.04f;
        const engine::Rect area(point.x - size, point.y - size, 2.0f * size, 2.0f * size);
        engine.Step();
        const auto shown = engine::ScreenCapture::CaptureScreenshotAsTexture();
        label->SetActive(false);
        engine.Step();
        const auto hidden = engine::ScreenCapture::CaptureScreenshotAsTexture();
        label->SetActive(true);
        EXPECT_GT(DifferingPixels(*shown, *hidden, area), static_cast<int>(size)) << what << " changes nothing on screen";
    }
    void ExpectPressable(const engine::GameObject* element, const std::string& what) {
        ASSERT_TRUE(element) << what;
        EXPECT_TRUE(probe->FindPointerTarget(*element)) << what << " takes the pointer nowhere";
    }
    void SavePicture() {
        engine.Step();
        const auto picture = engine::ScreenCapture::CaptureScreenshotAsTexture();
        const std::vector<std::uint8_t> png = picture->EncodeToPNG();
        std::ofstream(std::string("build_scene_view_") + GetParam().name + ".png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    std::unique_ptr<ScreenPlay> screen;
    engine::testing::ScreenProbe* probe = nullptr;
    engine::testing::PlayThrough* play = nullptr;
    BE::BuildStageRoot* stage = nullptr;
};

TEST_P(BuildSceneViewTest, TheBagTheModelTheStepGuideTheLooseBricksTheTrayAndTheHudAreInView) {
    EnterBuild();
    ASSERT_TRUE(StepUntil([&] { return stage->bag && stage->bag->isOpening; }, 10.0));
    ASSERT_TRUE(stage->bag->uiRoot);
    ExpectLabelShown(stage->bag->uiRoot.get(), "the closed bag's swipe prompt");
    ASSERT_TRUE(OpenBag());
    ASSERT_TRUE(StepUntil([&] { return stage->isCanAuto && !stage->isShowPack; }, 10.0));
    engine.StepSeconds(1.5); // the bricks come to rest
    probe->Invalidate();
    SavePicture();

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
    auto* hud = engine::Object::FindObjectOfType<BuildingUI>();
    ASSERT_TRUE(hud);
    for (const char* button : {"SettingBtn", "AvatarBtn", "BookBackBtn", "BookNextBtn", "RotateLeftBtn",
                               "RotateRightBtn"})
        ExpectPressable(hud->transform()->Find(button) ? hud->transform()->Find(button)->gameObject() : nullptr,
                        button);
    ASSERT_TRUE(hud->drawingLogic);
    ExpectPressable(hud->drawingLogic->modelRoot1->transform()->Find("Camera1Btn")->gameObject(), "the book");
}

INSTANTIATE_TEST_SUITE_P(Shapes, BuildSceneViewTest,
                         ::testing::Values(Shape{540, 960, "540x960"}, Shape{1080, 1920, "1080x1920"},
                                           Shape{1080, 2340, "1080x2340"}),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string("S") + info.param.name; });

} // namespace
} // namespace Game::Testing
