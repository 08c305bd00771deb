#pragma once

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace Game {

// A small energy icon of the build stage: it appears where the stage showed it and flies
// to the stage's lucky bar.
class PowerItemUI : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> handObj;
    engine::Ref<engine::Animator> handAnim;
    std::function<void()> OnClick;

    // `luckyBarSlider`: the stage root's lucky-bar slider the icon flies to.
    void Init(engine::Transform* luckyBarSlider);
    void OnStartClick() {
        if (OnClick) OnClick();
    }
    void OnFlyEnd();

private:
    engine::Ref<engine::Camera> uiCamera_;
};

} // namespace Game
