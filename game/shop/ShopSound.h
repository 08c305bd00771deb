#pragma once

#include "game/core/audio/SoundEffectManager.h"

#include <string>

namespace Game {

// The one-shot sounds of the shop screens, on the "UI" channel.
class ShopSound {
public:
    static void Play(const std::string& clip) {
        if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play(clip);
    }
};

} // namespace Game
