/*
 * Hooks a click sound onto the button at Awake.
 */
#include "game/core/audio/SoundEffectButton.h"

#include "engine/ui/Button.h"
#include "game/core/audio/SoundEffectManager.h"

namespace Game::Audio {

void SoundEffectButton::Awake() {
    if (soundEffectName.empty()) return;
    auto* button = GetComponent<engine::ui::Button>();
    if (!button) return;
    // The listener holds its own copy, so later changes to soundEffectName do not reach it.
    button->onClick.AddListener([name = soundEffectName] { SoundEffectManager::Instance()->Item("UI").Play(name); });
}

} // namespace Game::Audio
