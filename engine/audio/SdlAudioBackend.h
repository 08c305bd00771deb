#pragma once

#include "engine/audio/AudioBackend.h"

#include <SDL2/SDL.h>

#include <map>
#include <memory>
#include <mutex>

namespace engine {

// Plays voices on the default SDL output device (stereo float). Mixing runs on SDL's audio
// thread; the voice table is shared under a lock.
class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // False when no output device could be opened (then voices are dropped).
    bool isOpen() const { return device_ != 0; }

    void Start(VoiceId voice, const AudioClip& clip, float offsetSeconds, bool loop, float gain) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    void SetPaused(bool paused) override;

private:
    struct Voice {
        std::shared_ptr<const AudioClip::Samples> samples;
        int channels;
        double step;     // source frames per output frame
        double position; // in source frames
        bool loop;
        float gain;
    };
    static void Callback(void* self, Uint8* stream, int length);
    void Mix(float* out, int frames);

    SDL_AudioDeviceID device_ = 0;
    int outputRate_ = 44100;
    std::mutex mutex_;
    std::map<VoiceId, Voice> voices_;
};

} // namespace engine
