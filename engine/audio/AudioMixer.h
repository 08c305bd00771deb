#pragma once

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Object.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Mixer asset: output groups and exposed float parameters (volumes in decibels, filter
// settings). Only exposed parameters can be set or read.
class AudioMixer : public Object {
public:
    explicit AudioMixer(std::string mixerName = "AudioMixer") : Object(std::move(mixerName)) {}

    AudioMixerGroup* AddGroup(const std::string& groupName, const std::string& volumeParameter = "");
    AudioMixerGroup* FindGroup(const std::string& groupName) const;
    void ExposeParameter(const std::string& parameter, float value);

    // False (and no change) for a parameter that is not exposed.
    bool SetFloat(const std::string& parameter, float value);
    bool GetFloat(const std::string& parameter, float& value) const;

    // Linear gain of a group: 10^(dB/20) of its volume parameter, 0 at -80 dB or below.
    float GainOf(const AudioMixerGroup& group) const;

private:
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, float> parameters_;
};

} // namespace engine
