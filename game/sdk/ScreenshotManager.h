#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

#include <memory>
#include <string>

namespace Game {

// A camera component that writes a square PNG of the screen's centre to the persistent data
// folder ("screenshot{0}.png") after its camera has rendered.
class ScreenshotManager : public engine::MonoBehaviour {
public:
    static inline int captureWidth = 670;
    static inline int captureHeight = 670;

    static ScreenshotManager* Instance() { return instance_.get(); }

    // Asks the instance for a capture into "screenshot{index}.png"; nothing without an instance.
    static void TakeScreenshot_Static(int index);
    // The captured rectangle on a screen of that size, kept inside the screen.
    static engine::Rect CaptureArea(int screenWidth, int screenHeight);

    const std::string& fileName() const { return fileName_; }
    bool pending() const { return pending_; }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine Capture();

    static inline engine::Ref<ScreenshotManager> instance_;
    engine::Ref<engine::Camera> camera_;
    std::shared_ptr<engine::RenderTexture> target_;
    bool pending_ = false;
    std::string fileName_;
};

} // namespace Game
