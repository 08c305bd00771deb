/*
 * Set-up and helpers for tests that look at what the build scene draws. UseScreen has to run
 * first: it installs the off-screen backend and fills `probe` and `play`. EnterBuild then boots
 * the game and fills `stage`, and OpenFirstStep carries on from there to the loose bricks. Waiting
 * is done by stepping the engine, and the probe is invalidated once the scene has settled.
 */
#pragma once

#include "tests/game/ScreenPlay.h"
#include "tests/game/build/BrickDrag.h"
#include "tests/game/core/boot/BootFixture.h"

#include "engine/core/Screen.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/ScreenProbe.h"
#include "game/build/BuildSceneState.h"
#include "game/build/BuildStageRoot.h"
#include "game/core/SceneLoadMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/ui/MainLogicScene.h"

#include <glm/common.hpp>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game::Testing {

// The game booted on a screen of the given size and drawn off-screen through OpenGL, entered into
// the build of the first set by a player past the tutorial, with the screen probe over it. Skipped
// without an EGL device.
class BuildSceneScreen : public BootFixture {
protected:
    // Call it last in a SetUp: GTEST_SKIP returns from this function only, so code after the call
    // would still run, with `probe` and `play` null.
    void UseScreen(int width, int height) {
        engine::Screen::SetResolution(width, height, false);
        std::string error;
        auto backend = engine::gl::GlRenderBackend::CreateOffscreen(&error);
        if (!backend) GTEST_SKIP() << "no EGL device for off-screen OpenGL: " << error;
        engine::RenderSystem::SetBackend(std::move(backend));
        screen = std::make_unique<ScreenPlay>(engine);
        if (!screen->available()) GTEST_SKIP() << "no screen probe: " << screen->error();
        // Both pointers lead into `*screen` and are valid only as long as it lives.
        probe = &screen->probe();
        play = &screen->play();
    }
    // Also runs after a skipped set-up, when `screen` may still be empty. The screen probe goes
    // before the backend, and both go before the base fixture is torn down.
    void TearDown() override {
        screen.reset();
        engine::RenderSystem::SetBackend(nullptr);
        BootFixture::TearDown();
    }
    // Counts 60 steps to the second, so 10.0 allows 600. The condition is asked before each step,
    // so one that already holds costs no frame, and once more after the last step.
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
                // The cast gives null for another scene's logic and for none at all, so the wait
                // simply goes on.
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
    // Made on demand because `play` is null before UseScreen. The callback captures this fixture,
    // so the result must not outlive it.
    BrickDrag Drags() {
        return BrickDrag(*play,
                         [this](const BrickDrag::Condition& done, double seconds) { return StepUntil(done, seconds); });
    }
    // Enters the build, swipes the bag open where the probe shows it and waits until the dropped
    // bricks rest in the tray.
    void OpenFirstStep() {
        EnterBuild();
        // A failed ASSERT leaves only EnterBuild, so without this check `stage` could be null
        // below.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(StepUntil([&] { return stage->bag && stage->bag->isOpening; }, 10.0));
        ASSERT_TRUE(Drags().OpenBag(*stage));
        ASSERT_TRUE(StepUntil([&] { return stage->isCanAuto && !stage->isShowPack; }, 10.0));
        engine.StepSeconds(1.5);
        probe->Invalidate();
    }
    // The screen rectangle that the main camera projects the object's renderers' bounds onto.
    static engine::Rect DrawnArea(const engine::GameObject& object) {
        const engine::Camera* camera = engine::Camera::main();
        engine::Vector2 low(1e9f), high(-1e9f);
        for (const engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>())
            for (int corner = 0; corner < 8; ++corner) {
                const engine::Bounds box = renderer->bounds();
                // The three bits of `corner` choose the signs: 5 is binary 101 and gives (+1, -1,
                // +1).
                const engine::Vector3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                                           (corner & 4) ? 1.0f : -1.0f);
                const engine::Vector3 at = camera->WorldToScreenPoint(box.center + sign * box.extents);
                low = glm::min(low, engine::Vector2(at.x, at.y));
                high = glm::max(high, engine::Vector2(at.x, at.y));
            }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    std::unique_ptr<engine::Texture2D> Shot() {
        // The step lets changes made since the last frame reach the picture, so each shot also
        // moves the game on by one frame.
        engine.Step();
        return engine::ScreenCapture::CaptureScreenshotAsTexture();
    }
    // Writes the screen as a PNG into the working folder (the build folder under ctest).
    void SavePicture(const std::string& file) {
        const auto picture = Shot();
        const std::vector<std::uint8_t> png = picture->EncodeToPNG();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    std::unique_ptr<ScreenPlay> screen;
    engine::testing::ScreenProbe* probe = nullptr;
    engine::testing::PlayThrough* play = nullptr;
    // Null until EnterBuild finds it; not owned here.
    BE::BuildStageRoot* stage = nullptr;
};

} // namespace Game::Testing
