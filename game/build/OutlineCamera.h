#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/render/Camera.h"

#include <memory>
#include <string>

namespace Game {

// Turns its camera into an outline camera: what it draws becomes the hulls of every enabled
// mesh renderer, in a material made from `outlineShader` with "_Outline" 0.003.
class OutlineCamera : public engine::MonoBehaviour {
public:
    static constexpr float kOutlineWidth = 0.003f;

    std::string outlineShader = "Custom/Outline";

    engine::Material* material() const { return material_.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Camera> camera_;
    std::unique_ptr<engine::Material> material_;
};

} // namespace Game
