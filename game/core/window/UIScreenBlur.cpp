/*
 * Builds the blur picture for a window and fills it with a capture of the screen. AddTo creates
 * the parts, Start checks them and launches Capture, and that coroutine spreads its work over
 * several frames. The component owns the captured texture and the raw image only points at it, so
 * OnDestroy unlinks the image before letting the texture go.
 */
#include "game/core/window/UIScreenBlur.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/core/window/SharedUIMaterial.h"

namespace Game {

UIScreenBlur* UIScreenBlur::AddTo(engine::GameObject& windowRoot) {
    engine::GameObject* object = engine::GameObject::Create("ScreenBlur", windowRoot.transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAsFirstSibling();
    auto* raw = object->AddComponent<engine::ui::RawImage>();
    raw->raycastTarget = false;
    raw->material = UI::SharedUIMaterial::Get(engine::Shader::kUiBlur);
    // The component sits on the root, not on the picture, so hiding the picture's object in
    // ShowImages leaves the object running Capture active. isBlur is still false here and must be
    // set before Start.
    auto* blur = windowRoot.AddComponent<UIScreenBlur>();
    blur->rawImage = raw;
    return blur;
}

void UIScreenBlur::Start() {
    if (!isBlur) return;
    if (!rawImage) {
        engine::Debug::LogError("RawImage component is not assigned!");
        return;
    }
    animator_ = GetComponent<engine::Animator>();
    StartCoroutine(Capture());
}

void UIScreenBlur::ShowImages(bool visible) const {
    if (image) image->gameObject()->SetActive(visible);
    if (rawImage) rawImage->gameObject()->SetActive(visible);
}

engine::Routine UIScreenBlur::Capture() {
    // Hidden before the wait, so the blur's own images are not part of the captured frame.
    ShowImages(false);
    co_await engine::WaitForEndOfFrame();
    texture_ = std::make_shared<engine::RenderTexture>(engine::Screen::width(), engine::Screen::height(), 0);
    engine::ScreenCapture::CaptureScreenshotIntoRenderTexture(*texture_);
    if (rawImage) rawImage->texture = texture_.get();
    co_await engine::WaitForEndOfFrame();
    ShowImages(true);
    if (animator_) animator_->SetEnabled(true);
    if (rawImage) rawImage->transform()->SetLocalScale({1, 1, 1});
    co_await engine::WaitForSeconds(0.1);
    if (onBlurFinished) onBlurFinished();
}

void UIScreenBlur::OnDestroy() {
    // Cleared only while the image still shows this capture; a texture assigned by other code
    // stays.
    if (rawImage && rawImage->texture.get() == texture_.get()) rawImage->texture = nullptr;
    texture_.reset();
}

} // namespace Game
