/*
 * Sets up a second camera and its render texture once, at start; the texture keeps the size the
 * view had then.
 */
#include "game/core/effects/RenderReplacementShaderToTexture.h"

#include "engine/core/GameObject.h"
#include "engine/render/Shader.h"

void RenderReplacementShaderToTexture::Start() {
    // A copy of the list, because destroying a child changes the transform's own. This must come
    // before the holder is created, which is a child too.
    const std::vector<engine::Transform*> children = transform()->children();
    for (engine::Transform* child : children) engine::Object::DestroyImmediate(child->gameObject());

    auto* own = GetComponent<engine::Camera>();
    if (!own) return;
    const engine::Rect pixels = own->pixelRect();
    renderTarget_ = std::make_shared<engine::RenderTexture>(static_cast<int>(pixels.width),
                                                            static_cast<int>(pixels.height), renderTextureDepth);
    renderTarget_->filterMode = filterMode;
    engine::Shader::SetGlobalTexture(targetTexture, renderTarget_.get());

    engine::GameObject* holder = engine::GameObject::Create("Camera" + targetTexture, transform());
    // Starts as a copy of the object's camera, so the settings below must follow it to take
    // effect.
    camera_ = holder->AddComponent<engine::Camera>(*own);
    camera_->targetTexture = renderTarget_.get();
    camera_->SetReplacementShader(replacementShader, "RenderType");
    // A lower depth renders first, so the texture is filled before the main view samples it.
    camera_->depth = own->depth - 1.0f;
    camera_->clearFlags = cameraClearFlags;
    camera_->backgroundColor = background;
}
