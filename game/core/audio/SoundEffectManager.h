#pragma once

#include "game/core/InnerMonoSingleton.h"
#include "game/core/audio/SoundEffectCreater.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game::Audio {

// Every sound channel by name. Configured channels are initialised when the singleton wakes
// and ticked every frame; others are made on first request.
class SoundEffectManager : public InnerMonoSingleton<SoundEffectManager> {
public:
    std::vector<std::shared_ptr<SoundEffectCreater>> createrList;

    // The channel of that name, made (under the manager's object) on first request.
    SoundEffectCreater& Item(const std::string& channelName);

    void OnSingletonCreated() override;
    void Update() override;

private:
    std::map<std::string, std::shared_ptr<SoundEffectCreater>> channels_;
};

} // namespace Game::Audio

namespace Game {
using Audio::SoundEffectManager;
}
