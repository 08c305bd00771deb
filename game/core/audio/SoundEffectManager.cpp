/*
 * Keeps the map from channel name to channel and passes the frame tick on to the channels. A
 * lookup is answered from the map, and an unknown name gets a new channel that is set up before it
 * can be found.
 */
#include "game/core/audio/SoundEffectManager.h"

namespace Game::Audio {

void SoundEffectManager::OnSingletonCreated() {
    for (const auto& channel : createrList) {
        channel->Init();
        // If two configured channels share a name, the later one takes the map entry, while both
        // are still ticked through createrList.
        channels_[channel->name] = channel;
    }
}

void SoundEffectManager::Update() {
    for (const auto& channel : createrList) channel->Tick();
    for (const auto& channel : onDemand_) channel->Tick();
}

SoundEffectCreater& SoundEffectManager::Item(const std::string& channelName) {
    auto found = channels_.find(channelName);
    if (found != channels_.end()) return *found->second;
    auto channel = std::make_shared<SoundEffectCreater>();
    channel->name = channelName;
    channel->root = transform();
    channel->Init();
    channels_[channelName] = channel;
    // Update walks the lists and not the map, so a channel left out here would never be ticked.
    onDemand_.push_back(channel);
    return *channel;
}

} // namespace Game::Audio
