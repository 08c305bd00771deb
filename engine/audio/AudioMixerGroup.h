#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {

class AudioMixer;

// An output of a mixer that sources send to. Its loudness follows the mixer's exposed dB
// parameter named `volumeParameter`, when it has one.
class AudioMixerGroup : public Object {
public:
    AudioMixerGroup(std::string groupName, AudioMixer* mixer, std::string volumeParameterName);

    Ref<AudioMixer> audioMixer;
    std::string volumeParameter;
};

} // namespace engine
