#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/core/MonoBehaviour.h"

#include <string>

namespace Game::Audio {

// Plays sounds named by animation events ("PlaySound") on channel `type`.
class SoundEffectAnimPlay : public engine::MonoBehaviour, public engine::IAnimationEventHandler {
public:
    std::string type = "UI";

    void PlaySound(const std::string& name);
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
};

} // namespace Game::Audio
