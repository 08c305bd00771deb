/*
 * Indexes the controller list by name when the singleton is created, so Item finds nothing
 * earlier; of two controllers sharing a name, the later one wins.
 */
#include "game/core/audio/AudioMixerVolumeManager.h"

#include "engine/core/Debug.h"

namespace Game::Audio {

void AudioMixerVolumeManager::OnSingletonCreated() {
    for (const auto& controller : controllerList) controllers_[controller->name] = controller;
}

AudioMixerVolumeController* AudioMixerVolumeManager::Item(const std::string& controllerName) const {
    auto found = controllers_.find(controllerName);
    if (found != controllers_.end()) return found->second.get();
    engine::Debug::LogError("AudioMixerController不存在:" + controllerName);
    return nullptr;
}

} // namespace Game::Audio
