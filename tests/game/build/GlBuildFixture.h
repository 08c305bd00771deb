/*
 * Gives build tests a real off-screen renderer and a way to take the screen as a texture. SetUp
 * installs the shared backend before the test body runs, and TearDown clears the playing flag
 * before removing it.
 */
#pragma once

#include "tests/game/build/BuildFixture.h"
#include "tests/game/build/PixelCompare.h"

#include "engine/core/Screen.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>

namespace Game::Testing {

// The build fixture drawn through off-screen OpenGL on a 540x960 screen, the application playing;
// skipped without an EGL device.
class GlBuildFixture : public BuildFixture {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(540, 960, false);
        std::string error;
        auto backend = engine::gl::GlRenderBackend::CreateOffscreen(&error);
        // The skip returns at once, so a null backend is never handed to the render system.
        if (!backend) GTEST_SKIP() << "no EGL device for off-screen OpenGL: " << error;
        engine::RenderSystem::SetBackend(std::move(backend));
        engine::Application::SetIsPlaying(true);
    }
    void TearDown() override {
        engine::Application::SetIsPlaying(false);
        engine::RenderSystem::SetBackend(nullptr);
    }
    // Steps one frame first, so the picture shows changes made since the last step; each call
    // therefore also advances the game.
    std::unique_ptr<engine::Texture2D> Shot() {
        engine.Step();
        return engine::ScreenCapture::CaptureScreenshotAsTexture();
    }
};

} // namespace Game::Testing
