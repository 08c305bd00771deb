/*
 * Records each started voice with its latest gain; restarting a voice overwrites its entry but
 * still raises the start count.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine {

void NullAudioBackend::Start(VoiceId voice, const AudioClip&, float, bool, float gain) {
    voices_[voice] = gain;
    ++started_;
}

void NullAudioBackend::SetGain(VoiceId voice, float gain) {
    auto found = voices_.find(voice);
    if (found != voices_.end()) found->second = gain;
}

void NullAudioBackend::Stop(VoiceId voice) { voices_.erase(voice); }

} // namespace engine
