/*
 * Keeps groups and named parameters, and derives a group's linear gain from the parameter it
 * names. Lookups are by exact name, and a failed one is reported as null, false or unity gain.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace engine {

AudioMixerGroup* AudioMixer::AddGroup(const std::string& groupName, const std::string& volumeParameter) {
    groups_.push_back(std::make_unique<AudioMixerGroup>(groupName, this, volumeParameter));
    return groups_.back().get();
}

// With duplicate names the group added first wins.
AudioMixerGroup* AudioMixer::FindGroup(const std::string& groupName) const {
    for (const auto& group : groups_) {
        if (group->name == groupName) return group.get();
    }
    return nullptr;
}

void AudioMixer::ExposeParameter(const std::string& parameter, float value) { parameters_[parameter] = value; }

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    auto found = parameters_.find(parameter);
    if (found == parameters_.end()) return false;
    found->second = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    auto found = parameters_.find(parameter);
    if (found == parameters_.end()) return false;
    value = found->second;
    return true;
}

float AudioMixer::GainOf(const AudioMixerGroup& group) const {
    float decibels = 0.0f;
    // No parameter name, or a name that is not exposed, leaves the group at full level.
    if (group.volumeParameter.empty() || !GetFloat(group.volumeParameter, decibels)) return 1.0f;
    if (decibels <= -80.0f) return 0.0f;
    // For example -20 dB gives 0.1, 0 dB gives 1 and +20 dB gives 10.
    return std::pow(10.0f, decibels / 20.0f);
}

} // namespace engine
