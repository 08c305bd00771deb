/*
 * Fades a renderer by rewriting the alpha of one material colour. Awake stores the material and
 * its starting alpha, and ApplyValue multiplies by that alpha.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/core/tween/TweenBase.h"

#include <string>

namespace Game::Tool {

// Alpha of a named colour of a renderer's own material, scaled by its initial alpha.
class AlphaScaleTweenForRender : public TweenBase {
public:
    engine::Ref<engine::Renderer> target;
    std::string colorName = "_Color";
    float from = 0.0f;
    float to = 1.0f;

    void ApplyValue(float value) override {
        if (!target || !material_) return;
        // Reading the colour anew keeps red, green and blue changes made elsewhere.
        engine::Color color = material_->GetColor(colorName);
        color.a = Lerp(from, to, value) * initialAlpha_;
        material_->SetColor(colorName, color);
    }

protected:
    void Awake() override {
        if (!target) target = GetComponent<engine::Renderer>();
        if (target) {
            // Fetched once, so assigning another target after Awake still fades the first
            // renderer's material.
            material_ = target->material();
            if (material_) initialAlpha_ = material_->GetColor(colorName).a;
        }
        TweenBase::Awake();
    }

private:
    engine::Ref<engine::Material> material_;
    float initialAlpha_ = 1.0f;
};

} // namespace Game::Tool
