#pragma once

#include "game/core/InnerMonoSingleton.h"
#include "game/core/audio/SoundEffectCreater.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game::Audio {

// Every sound channel by name. Configured channels are initialised when the singleton wakes;
// others are made on first request. All of them are ticked every frame, configured ones first.
class SoundEffectManager : public InnerMonoSingleton<SoundEffectManager> {
public:
    std::vector<std::shared_ptr<SoundEffectCreater>> createrList;

    // The channel of that name, made (under the manager's object) on first request.
    SoundEffectCreater& Item(const std::string& channelName);

    void OnSingletonCreated() override;
    void Update() override;

private:
    std::map<std::string, std::shared_ptr<SoundEffectCreater>> channels_;
    // Channels made on first request, in creation order.
    std::vector<std::shared_ptr<SoundEffectCreater>> onDemand_;
};

} // namespace Game::Audio

namespace Game {
using Audio::SoundEffectManager;
}
