/*
 * Turns a "PlaySound" animation event into a sound, taking the clip name from its string
 * parameter; other events report false as unhandled.
 */
#include "game/core/audio/SoundEffectAnimPlay.h"

#include "game/core/audio/SoundEffectManager.h"

namespace Game::Audio {

void SoundEffectAnimPlay::PlaySound(const std::string& name) { SoundEffectManager::Instance()->Item(type).Play(name); }

bool SoundEffectAnimPlay::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName != "PlaySound") return false;
    PlaySound(event.stringParameter);
    return true;
}

} // namespace Game::Audio
