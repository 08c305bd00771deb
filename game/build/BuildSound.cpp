/*
 * Plays clips on the sound manager's UI channel, silent without a manager.
 */
#include "game/build/BuildSound.h"

#include "game/core/audio/SoundEffectManager.h"

namespace Game {

void BuildSound::Play(const std::string& clip) {
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play(clip);
}

} // namespace Game
