#pragma once

#include "engine/core/MonoBehaviour.h"

#include <string>

namespace Game::Audio {

// Plays its sound on channel `type` when it starts, after `delay` seconds when positive.
class SoundEffectAutoPlay : public engine::MonoBehaviour {
public:
    std::string type = "3d";
    std::string soundEffectName;
    float delay = 0.0f;

protected:
    void Start() override;
};

} // namespace Game::Audio
