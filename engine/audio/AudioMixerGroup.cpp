/*
 * Hands the name to Object and keeps the mixer and parameter name for later gain lookups.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string groupName, AudioMixer* mixer, std::string volumeParameterName)
    : Object(std::move(groupName)), audioMixer(mixer), volumeParameter(std::move(volumeParameterName)) {}

} // namespace engine
