#include "tests/game/build/PixelCompare.h"
#include "tests/game/core/boot/BootFixture.h"

#include "engine/core/QualitySettings.h"
#include "engine/core/Screen.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Input.h"
#include "game/build/BuildSceneState.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/BuildingUI.h"
#include "game/build/ModelPartFinishUI.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/window/UIMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/MainLogicScene.h"
#include "tests/game/ui/ReferencePicture.h"

#include <fstream>

namespace Game::Testing {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The build scene drawn off-screen through OpenGL while a part is being built.
class BuildScenePictureTest : public BootFixture {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(kWidth, kHeight, false);
        std::string error;
        auto backend = engine::gl::GlRenderBackend::CreateOffscreen(&error);
        if (!backend) GTEST_SKIP() << "no EGL device for off-screen OpenGL: " << error;
        engine::RenderSystem::SetBackend(std::move(backend));
    }
    void TearDown() override {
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
    std::unique_ptr<engine::Texture2D> Shot() {
        engine.Step();
        return engine::ScreenCapture::CaptureScreenshotAsTexture();
    }
    // Leaves the picture in the build folder.
    static void Keep(const engine::Texture2D& picture, const std::string& file) {
        const std::vector<std::uint8_t> png = picture.EncodeToPNG();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    // Leaves the picture in the build folder and compares it with the committed one.
    static void Keep(const engine::Texture2D& picture, const std::string& file, const std::string& reference) {
        Keep(picture, file);
        ReferencePicture::Expect(picture, reference);
    }
    // Boots, leaves home for the build scene of the current set's model and waits for its bag to open.
    BE::BuildStageRoot* EnterBuild() {
        Boot(true);
        EXPECT_TRUE(StepUntil(
            [] {
                return dynamic_cast<MainLogicScene*>(SceneLoadMgr::Instance()->CurrentLogic()) &&
                       !SceneLoadMgr::Instance()->IsSwitching();
            },
            30.0));
        PlayerMgr& player = *PlayerMgr::Instance();
        // A player past the tutorial: no story window or guide hand over the picture.
        for (int guide = 1; guide <= 3; ++guide) player.FinishGuide(guide);
        const int set = player.GetPlayerData()->curSetID;
        const int model = player.EnterSet(set, -1);
        SceneLoadMgr::Instance()->EnterBuildStage(model);
        EXPECT_TRUE(StepUntil(
            [] {
                return dynamic_cast<BuildSceneState*>(SceneLoadMgr::Instance()->CurrentLogic()) &&
                       !SceneLoadMgr::Instance()->IsSwitching();
            },
            30.0));
        BE::BuildStageRoot* stage = engine::Object::FindObjectOfType<BE::BuildStageRoot>();
        if (!stage || !StepUntil([&] { return stage->bag && stage->bag->isOpening; }, 10.0)) return nullptr;
        return stage;
    }
    // Swipes across the closed bag and waits until its bricks rest in the tray.
    bool SpillTheBag(BE::BuildStageRoot& stage) {
        engine::Input::PointerDown(-1, {60, 300});
        engine.Step();
        for (int i = 1; i <= 20; ++i) {
            engine::Input::PointerMove(-1, {60.0f + 20.0f * i, 300});
            engine.Step();
        }
        engine::Input::PointerUp(-1, {460, 300});
        if (!StepUntil([&] { return stage.isCanAuto && !stage.isShowPack; }, 10.0)) return false;
        engine.StepSeconds(1.5); // the bricks come to rest; the step picture was taken
        return true;
    }
    // The next frame drawn twice, with shadows and with the quality's shadows off.
    struct Comparison {
        std::unique_ptr<engine::Texture2D> with, without;
        // Pixels of `area` that shadows make clearly darker.
        int darker(const engine::Rect& area) const {
            int count = 0;
            for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
                for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) count += Drop(x, y) > 45;
            return count;
        }
        int lighter() const {
            int count = 0;
            for (int y = 0; y < with->height(); ++y)
                for (int x = 0; x < with->width(); ++x) count += Drop(x, y) < -6;
            return count;
        }
        int Drop(int x, int y) const {
            const auto a = with->GetPixel32(x, y), b = without->GetPixel32(x, y);
            return (b.r + b.g + b.b) - (a.r + a.g + a.b);
        }
    };
    Comparison WithAndWithoutShadows(const std::string& file) {
        engine.Step();
        engine::RenderSystem::backend().RenderFrame(); // the scene's cameras alone, without a shot taken after it
        Comparison shots;
        shots.with = engine::ScreenCapture::CaptureScreenshotAsTexture();
        Keep(*shots.with, file);
        engine::QualitySettings::current().shadows = engine::ShadowQuality::Disable;
        engine::RenderSystem::backend().RenderFrame();
        shots.without = engine::ScreenCapture::CaptureScreenshotAsTexture();
        engine::QualitySettings::ResetToDefaults();
        return shots;
    }
    static int Near(const engine::Texture2D& picture, const engine::Rect& area, engine::Color32 colour) {
        int count = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
                const auto p = picture.GetPixel32(x, y);
                if (std::abs(p.r - colour.r) + std::abs(p.g - colour.g) + std::abs(p.b - colour.b) < 24) ++count;
            }
        return count;
    }
};

TEST_F(BuildScenePictureTest, ShowsTheTrayBricksTheHudAndTheBookWithTheStepPicture) {
    BE::BuildStageRoot* stage = EnterBuild();
    ASSERT_TRUE(stage);
    ASSERT_TRUE(SpillTheBag(*stage));

    auto picture = Shot();
    Keep(*picture, "build_scene_mid_part.png", "build");

    // The HUD's buttons are drawn in their colour (the settings button at the top right).
    EXPECT_GT(Near(*picture, {420, 890, 30, 30}, {250, 194, 46, 255}), 600);
    // The book shows the step picture on its paper.
    const engine::Rect book(30, 650, 190, 220);
    EXPECT_GT(Near(*picture, book, {247, 242, 230, 255}), 500);
    // The loose bricks in the tray: hiding them changes the tray area.
    for (const auto& brick : stage->looseBricks)
        if (brick) brick->gameObject()->SetActive(false);
    auto withoutBricks = Shot();
    EXPECT_GT(DifferingPixels(*picture, *withoutBricks, {0, 0, kWidth, kHeight / 2}), 400);
    // The template step in the book's picture: hiding the template and taking the picture again changes it.
    BuildingUI* hud = engine::Object::FindObjectOfType<BuildingUI>();
    stage->modelTemplate->SetActive(false);
    hud->CameraRender();
    auto withoutTemplate = Shot();
    EXPECT_GT(DifferingPixels(*withoutBricks, *withoutTemplate, book), 100);
}

TEST_F(BuildScenePictureTest, ThePartFinishWindowShowsThePartOverTheBuiltModel) {
    BE::BuildStageRoot* stage = EnterBuild();
    ASSERT_TRUE(stage);
    stage->PassStage();
    const auto finishOpen = [] { return UIMgr::Instance()->FindWindow<UI::ModelPartFinishUI>("ModelPartFinishUI"); };
    ASSERT_TRUE(StepUntil([&] { return finishOpen() != nullptr; }, 5.0));
    engine.StepSeconds(0.5); // the window has faded in; it leaves after a second
    auto picture = Shot();
    ASSERT_TRUE(finishOpen());
    Keep(*picture, "part_finish.png", "part_finish");
}

// The loose bricks throw soft shadows into the tray and the finished part on the desk
// (build_shadow.png, part_shadow.png): the same frame drawn with the quality's shadows off is lighter
// there, and nowhere darker.
TEST_F(BuildScenePictureTest, BricksThrowSoftShadowsOnTheTrayAndTheDesk) {
    BE::BuildStageRoot* stage = EnterBuild();
    ASSERT_TRUE(stage);
    ASSERT_TRUE(SpillTheBag(*stage));
    const Comparison tray = WithAndWithoutShadows("build_shadow.png");
    EXPECT_GT(tray.darker({0, 0, kWidth, kHeight / 2}), 1000) << "the tray";
    EXPECT_EQ(tray.lighter(), 0);

    stage->PassStage();
    const auto finishOpen = [] { return UIMgr::Instance()->FindWindow<UI::ModelPartFinishUI>("ModelPartFinishUI"); };
    ASSERT_TRUE(StepUntil([&] { return finishOpen() != nullptr; }, 5.0));
    finishOpen()->gameObject()->SetActive(false);
    const Comparison desk = WithAndWithoutShadows("part_shadow.png");
    EXPECT_GT(desk.darker({0, kHeight / 2, kWidth, kHeight / 2}), 100) << "the desk under the finished part";
    EXPECT_EQ(desk.lighter(), 0);
}

} // namespace
} // namespace Game::Testing
