#pragma once

#include "engine/core/MonoBehaviour.h"

#include <vector>

namespace Game::UI {

// The step-complete effect of the effect skin: one of its pictures, chosen at random, with the
// sound "great"; hidden until a step completes and again a moment after.
class EffectLogic : public engine::MonoBehaviour {
public:
    static constexpr float kShowTime = 1.5f;

    std::vector<engine::Ref<engine::GameObject>> stepImgList;

    // Restarts the effect with one picture shown and plays its sound.
    void ShowStep();
    int shownIndex() const { return shownIndex_; }

protected:
    void Start() override;

private:
    int shownIndex_ = -1;
};

} // namespace Game::UI
