/*
 * Chooses between a window, an off-screen OpenGL screen and no backend at all, and drives the
 * frame around that choice. ParseOption gathers the wishes, Start turns them into installed render
 * and audio backends, and the frame loop then calls BeginFrame, FrameDelta and EndFrame in that
 * order, because the pacing in EndFrame counts from the time FrameDelta stored. Without a window
 * these three reduce to plain returns, apart from the screenshot on the last frame.
 */
#include "engine/gl/AppDisplay.h"

#include <charconv>
#include <cstdio>
#include <string_view>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"

namespace engine::gl {

namespace {

constexpr int kMaxSide = 16384;

// from_chars stops at the first character it cannot use, so the check on `end` refuses trailing
// text such as "54a". An empty text is refused through `error`. A number out of range, such as
// 20000, is already stored in `value` when this returns false, so use `value` only on success.
bool ParseSide(std::string_view text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0 && value <= kMaxSide;
}

// "WxH" with both sides in 1..16384.
bool ParseSize(std::string_view text, int& width, int& height) {
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) return false;
    // A second 'x' stays in the height part and fails there: "1x2x3" gives "1" and "2x3".
    return ParseSide(text.substr(0, cross), width) && ParseSide(text.substr(cross + 1), height);
}

} // namespace

AppDisplay::AppDisplay() = default;

AppDisplay::~AppDisplay() {
    // GL objects go while their context is still current; audio stops before SDL does.
    RenderSystem::SetBackend(nullptr);
    // Start installs an audio backend only along with a window, so a headless run leaves audio
    // alone. Members are destroyed after this body, which is why window_ and its context still
    // exist here.
    if (window_) AudioSystem::SetBackend(nullptr);
}

const char* AppDisplay::Usage() {
    return "  --window            play in a window (headless when no display is present)\n"
           "  --size WxH          window size in pixels (default 540x960)\n"
           "  --fullscreen        full-screen window\n"
           "  --screenshot FILE   write the screen after the last frame to FILE (PNG), with or without a display\n";
}

int AppDisplay::ParseOption(int argc, char** argv, int index) {
    const std::string_view arg = argv[index];
    const bool hasValue = index + 1 < argc;
    if (arg == "--window") {
        wantWindow_ = true;
        return 1;
    }
    if (arg == "--fullscreen") {
        wantWindow_ = fullScreen_ = true;
        return 1;
    }
    if (arg == "--size") return hasValue && ParseSize(argv[index + 1], width_, height_) ? 2 : -1;
    if (arg == "--screenshot") {
        if (!hasValue || std::string_view(argv[index + 1]).empty()) return -1;
        screenshot_ = argv[index + 1];
        return 2;
    }
    return 0;
}

bool AppDisplay::Start(std::string* error) {
    if (wantWindow_ && GameWindow::DisplayPresent()) {
        std::string reason;
        window_ = GameWindow::Open("Brickyard", width_, height_, fullScreen_, &reason);
        if (window_) {
            auto backend = std::make_unique<GlRenderBackend>();
            // RenderSystem takes ownership on the next line; this plain pointer stays behind so
            // that BeginFrame can pass on the window size.
            windowBackend_ = backend.get();
            RenderSystem::SetBackend(std::move(backend));
            AudioSystem::SetBackend(std::make_unique<SdlAudioBackend>());
            return true;
        }
        std::fprintf(stderr, "brickyard: %s; running headless\n", reason.c_str());
    } else if (wantWindow_) {
        std::fprintf(stderr, "brickyard: no display; running headless\n");
    }
    // A headless run without a screenshot needs no OpenGL, so it succeeds with no backend
    // installed here.
    if (screenshot_.empty()) return true;
    // With a window GameWindow::Open sets the resolution; here the size options must do it.
    Screen::SetResolution(width_, height_, false);
    auto offscreen = GlRenderBackend::CreateOffscreen(error);
    if (!offscreen) return false;
    RenderSystem::SetBackend(std::move(offscreen));
    return true;
}

bool AppDisplay::BeginFrame() {
    if (!window_) return true;
    const bool open = window_->PumpEvents();
    // Passed on every frame, after the events, so a resize reaches the backend before the frame is
    // drawn.
    windowBackend_->SetWindowSize(window_->drawableSize());
    return open;
}

float AppDisplay::FrameDelta(float headlessStep) {
    if (!window_) return headlessStep;
    const auto now = std::chrono::steady_clock::now();
    // The first frame has no earlier time to measure from and takes the fixed step.
    const float delta = firstFrame_ ? headlessStep : std::chrono::duration<float>(now - lastFrame_).count();
    firstFrame_ = false;
    lastFrame_ = now;
    return delta;
}

bool AppDisplay::EndFrame(bool lastFrame) {
    bool written = true;
    // Captured before Present, since a buffer swap leaves the back buffer's contents undefined.
    if (lastFrame && !screenshot_.empty()) {
        written = ScreenCapture::CaptureScreenshot(screenshot_);
        if (written)
            std::printf("screenshot %s (%dx%d)\n", screenshot_.c_str(), Screen::width(), Screen::height());
        else
            std::fprintf(stderr, "brickyard: cannot write the screenshot %s\n", screenshot_.c_str());
    }
    if (!window_) return written;
    window_->Present();
    const int rate = Application::targetFrameRate();
    if (rate <= 0) return written;
    // Counted from the start of the frame, so work done since then shortens the wait: at a rate of
    // 50 a frame is due after 20 ms, and one that took 15 ms sleeps 5. A frame that is already
    // late does not sleep.
    const auto due = lastFrame_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(1.0 / rate));
    std::this_thread::sleep_until(due);
    return written;
}

} // namespace engine::gl
