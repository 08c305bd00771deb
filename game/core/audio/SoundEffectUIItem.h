#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventTrigger.h"

#include <string>

namespace Game::Audio {

// Plays its sound on channel "UI" whenever its object's event trigger sees `triggerType`.
class SoundEffectUIItem : public engine::MonoBehaviour {
public:
    std::string soundEffectName;
    engine::ui::EventTriggerType triggerType = engine::ui::EventTriggerType::PointerDown;

protected:
    void Awake() override;
};

} // namespace Game::Audio
