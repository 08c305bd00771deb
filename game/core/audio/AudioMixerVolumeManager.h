#pragma once

#include "game/core/InnerMonoSingleton.h"
#include "game/core/audio/AudioMixerVolumeController.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game::Audio {

// The mixer volume controllers of the scene by name.
class AudioMixerVolumeManager : public InnerMonoSingleton<AudioMixerVolumeManager> {
public:
    std::vector<std::shared_ptr<AudioMixerVolumeController>> controllerList;

    // The controller, or none (logged) for an unknown name.
    AudioMixerVolumeController* Item(const std::string& controllerName) const;

    void OnSingletonCreated() override;

private:
    std::map<std::string, std::shared_ptr<AudioMixerVolumeController>> controllers_;
};

} // namespace Game::Audio
