#pragma once

#include "engine/core/MonoBehaviour.h"

#include <string>

namespace Game::Audio {

// Plays its sound on channel "UI" whenever the button on its object is clicked.
class SoundEffectButton : public engine::MonoBehaviour {
public:
    std::string soundEffectName;

protected:
    void Awake() override;
};

} // namespace Game::Audio
