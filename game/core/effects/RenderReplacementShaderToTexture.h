#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

#include <memory>
#include <string>

// When it starts, gives its camera a child camera that draws the same view with
// `replacementShader` into a render target published as the global texture `targetTexture`.
class RenderReplacementShaderToTexture : public engine::MonoBehaviour {
public:
    std::string replacementShader;
    engine::FilterMode filterMode = engine::FilterMode::Bilinear;
    int renderTextureDepth = 24;
    engine::CameraClearFlags cameraClearFlags = engine::CameraClearFlags::SolidColor;
    engine::Color background{0.0f, 0.0f, 0.0f, 1.0f};
    std::string targetTexture = "_RenderTexture";

    engine::RenderTexture* renderTarget() const { return renderTarget_.get(); }
    engine::Camera* replacementCamera() const { return camera_.get(); }

protected:
    void Start() override;

private:
    std::shared_ptr<engine::RenderTexture> renderTarget_;
    engine::Ref<engine::Camera> camera_;
};
