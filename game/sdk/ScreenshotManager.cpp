/*
 * Takes a screenshot over several steps of a frame. A static request gives the camera an
 * off-screen target and sets a flag, the late update turns that flag into one coroutine, and the
 * coroutine reads the pixels at the end of the frame, writes the PNG and detaches the target.
 */
#include "game/sdk/ScreenshotManager.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Game {

namespace {

constexpr int kTargetExtraHeight = 10;
constexpr int kTargetDepth = 16;

} // namespace

void ScreenshotManager::Awake() {
    instance_ = this;
    camera_ = GetComponent<engine::Camera>();
}

void ScreenshotManager::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void ScreenshotManager::TakeScreenshot_Static(int index) {
    ScreenshotManager* manager = instance_.get();
    if (!manager) return;
    // target_ owns the texture and the camera gets a raw pointer, so the texture must live until
    // Capture() has detached it.
    manager->target_ =
        std::make_shared<engine::RenderTexture>(captureWidth, captureHeight + kTargetExtraHeight, kTargetDepth);
    if (manager->camera_) manager->camera_->targetTexture = manager->target_.get();
    manager->pending_ = true;
    manager->fileName_ = engine::Format("screenshot{0}.png", index);
}

// The camera renders after the late update; the capture waits for the end of that frame.
void ScreenshotManager::LateUpdate() {
    if (!pending_) return;
    // Cleared before the coroutine starts, so one request does not start another capture on the
    // next frame.
    pending_ = false;
    StartCoroutine(Capture());
}

// With the default 670 by 670, a 1080 by 1920 screen gives x 205, y 625 + 10 = 635 and the full
// size. A 600 by 600 screen clamps x and y to 0 and shrinks the area to 600 by 600.
engine::Rect ScreenshotManager::CaptureArea(int screenWidth, int screenHeight) {
    const int x = std::max(0, (screenWidth - captureWidth) / 2);
    const int y = std::clamp((screenHeight - captureHeight) / 2 + kTargetExtraHeight, 0, std::max(0, screenHeight));
    const int width = std::min(captureWidth, screenWidth - x);
    const int height = std::min(captureHeight, screenHeight - y);
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(std::max(0, width)),
            static_cast<float>(std::max(0, height))};
}

engine::Routine ScreenshotManager::Capture() {
    co_await engine::WaitForEndOfFrame();
    const engine::Rect area = CaptureArea(engine::Screen::width(), engine::Screen::height());
    if (area.width > 0 && area.height > 0) {
        engine::Texture2D picture(static_cast<int>(area.width), static_cast<int>(area.height));
        picture.ReadPixels(area, 0, 0);
        picture.Apply();
        const std::vector<std::uint8_t> png = picture.EncodeToPNG();
        const std::filesystem::path path = std::filesystem::path(engine::Application::persistentDataPath()) / fileName_;
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (file)
            engine::Debug::Log("screenshot saved: " + path.string());
        else
            engine::Debug::LogError("screenshot not saved: " + path.string());
    }
    // Runs for an empty area too, and before the reset, so the camera never keeps a pointer to a
    // freed texture.
    if (camera_) camera_->targetTexture = nullptr;
    target_.reset();
}

} // namespace Game
