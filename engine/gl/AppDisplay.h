#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/gl/GameWindow.h"
#include "engine/gl/GlRenderBackend.h"

namespace engine::gl {

// What the game app shows: a window when asked for and a display is present, else
// nothing (headless) or, for a screenshot, an off-screen OpenGL screen. Options:
//   --window            play in a window (headless when no display is present)
//   --size WxH          window size (default 540x960)
//   --fullscreen        full-screen window
//   --screenshot FILE   after the last frame, write the screen to FILE as PNG
class AppDisplay {
public:
    AppDisplay();
    ~AppDisplay();
    AppDisplay(const AppDisplay&) = delete;
    AppDisplay& operator=(const AppDisplay&) = delete;

    static const char* Usage();
    // Reads the option at argv[index]: the number of arguments it took (0 when it is not a
    // display option, -1 when its value is missing or bad).
    int ParseOption(int argc, char** argv, int index);

    // Opens the window or the off-screen screen; false (reason in `error`) when a
    // screenshot was asked for and no OpenGL context could be made.
    bool Start(std::string* error);
    bool windowed() const { return window_ != nullptr; }
    const std::string& screenshotPath() const { return screenshot_; }
    // A window runs until it is closed; headless runs count frames.
    bool runsUntilClosed() const { return windowed() && screenshot_.empty(); }

    // Handles window events; false once the window was closed.
    bool BeginFrame();
    // Real time since the last frame in a window, `headlessStep` otherwise.
    float FrameDelta(float headlessStep);
    // Shows the frame and waits for the target frame rate (none below 1). On the last frame it first
    // writes the screenshot; false when that file could not be written.
    bool EndFrame(bool lastFrame);

private:
    bool wantWindow_ = false;
    bool fullScreen_ = false;
    int width_ = 540;
    int height_ = 960;
    std::string screenshot_;
    std::unique_ptr<GameWindow> window_;
    GlRenderBackend* windowBackend_ = nullptr;
    std::chrono::steady_clock::time_point lastFrame_;
    bool firstFrame_ = true;
};

} // namespace engine::gl
