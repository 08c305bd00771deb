#pragma once

#include "engine/audio/AudioBackend.h"

#include <map>

namespace engine {

// Hears nothing; keeps the voices that would play, with their gains, for tests.
class NullAudioBackend : public AudioBackend {
public:
    void Start(VoiceId voice, const AudioClip& clip, float offsetSeconds, bool loop, float gain) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    void SetPaused(bool paused) override { paused_ = paused; }

    const std::map<VoiceId, float>& voices() const { return voices_; }
    int started() const { return started_; }
    bool paused() const { return paused_; }

private:
    std::map<VoiceId, float> voices_;
    int started_ = 0;
    bool paused_ = false;
};

} // namespace engine
