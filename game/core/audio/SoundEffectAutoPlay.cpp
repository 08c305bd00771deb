/*
 * Plays one sound on its channel at start; a zero or negative delay takes the immediate overload.
 */
#include "game/core/audio/SoundEffectAutoPlay.h"

#include "game/core/audio/SoundEffectManager.h"

namespace Game::Audio {

void SoundEffectAutoPlay::Start() {
    SoundEffectCreater& channel = SoundEffectManager::Instance()->Item(type);
    if (delay <= 0.0f) {
        channel.Play(soundEffectName);
    } else {
        channel.Play(soundEffectName, delay);
    }
}

} // namespace Game::Audio
