#pragma once

#include <functional>
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class GameObject;
class RenderTexture;
} // namespace engine
namespace engine::ui {
class Image;
class RawImage;
} // namespace engine::ui

namespace Game {

// Freezes the screen behind a window: when it starts with isBlur set it hides its images,
// captures the screen at the end of that frame into a render texture shown by rawImage
// (whose material blurs it), shows the images again and runs onBlurFinished 0.1 s later.
class UIScreenBlur : public engine::MonoBehaviour {
public:
    bool isBlur = false;
    engine::Ref<engine::ui::RawImage> rawImage;
    engine::Ref<engine::ui::Image> image;
    std::function<void()> onBlurFinished;

    // The captured screen, or none.
    engine::RenderTexture* capturedTexture() const { return texture_.get(); }
    // Puts a blur on a window template: a full-screen raw image with the blur material drawn
    // first, and the component on the window's root.
    static UIScreenBlur* AddTo(engine::GameObject& windowRoot);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Capture();
    void ShowImages(bool visible) const;

    std::shared_ptr<engine::RenderTexture> texture_;
    engine::Ref<engine::Animator> animator_;
};

} // namespace Game
