#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>

namespace engine {

// Where playing sources are heard. The audio system tells it which voices play; the
// backend mixes them on its own.
class AudioBackend {
public:
    using VoiceId = std::uint64_t;

    virtual ~AudioBackend() = default;
    // Starts a voice of `clip` at `offsetSeconds`.
    virtual void Start(VoiceId voice, const AudioClip& clip, float offsetSeconds, bool loop, float gain) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // Holds or resumes the whole output; voices keep their place.
    virtual void SetPaused(bool paused) = 0;
};

} // namespace engine
