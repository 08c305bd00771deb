#pragma once

#include "game/core/InnerMonoSingleton.h"

#include <map>
#include <string>

namespace Game {

// Stand-in for one sound channel until audio is built: keeps only the volume of
// its template source, which is the channel volume.
class SoundEffectCreater {
public:
    std::string name = "SourceCreater";
    float templateVolume = 1.0f;
};

// Stand-in for the sound channel manager until audio is built.
class SoundEffectManager : public InnerMonoSingleton<SoundEffectManager> {
public:
    // The channel of that name, made on first request.
    SoundEffectCreater& Item(const std::string& channelName) {
        SoundEffectCreater& channel = channels_[channelName];
        channel.name = channelName;
        return channel;
    }

private:
    std::map<std::string, SoundEffectCreater> channels_;
};

} // namespace Game
