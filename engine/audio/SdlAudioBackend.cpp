/*
 * Mixes voices into one stereo float stream that SDL requests from its audio thread. Start,
 * SetGain and Stop edit the voice table under the mutex, and Mix holds the same mutex while it
 * reads, advances and removes voices. Without a device Start adds nothing, so the other calls find
 * no voice.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <algorithm>
#include <cstring>

namespace engine {

SdlAudioBackend::SdlAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec wanted{};
    wanted.freq = outputRate_;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioBackend::Callback;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    // The 0 for allowed changes makes SDL convert to the wanted format, so Callback can rely on
    // stereo floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device_ == 0) return;
    outputRate_ = got.freq;
    // SDL opens devices paused; this starts the callbacks, after outputRate_ is settled.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
    // Closing ends the callbacks before the mutex and voice table are destroyed.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Start(VoiceId voice, const AudioClip& clip, float offsetSeconds, bool loop, float gain) {
    if (device_ == 0) return;
    std::lock_guard lock(mutex_);
    // A 22050 Hz clip on a 44100 Hz output steps 0.5 source frames per output frame; an offset of
    // 0.5 s starts it at frame 11025. Sharing the samples keeps them alive while the voice plays.
    voices_[voice] = Voice{clip.data(),
                           clip.channels(),
                           static_cast<double>(clip.frequency()) / static_cast<double>(outputRate_),
                           static_cast<double>(offsetSeconds) * clip.frequency(),
                           loop,
                           gain};
}

void SdlAudioBackend::SetGain(VoiceId voice, float gain) {
    std::lock_guard lock(mutex_);
    auto found = voices_.find(voice);
    if (found != voices_.end()) found->second.gain = gain;
}

void SdlAudioBackend::Stop(VoiceId voice) {
    std::lock_guard lock(mutex_);
    voices_.erase(voice);
}

void SdlAudioBackend::SetPaused(bool paused) {
    if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlAudioBackend::Callback(void* self, Uint8* stream, int length) {
    // Mix adds to the buffer, so it must start as silence.
    std::memset(stream, 0, static_cast<std::size_t>(length));
    // A stereo float frame takes 8 bytes, so 8192 bytes are 1024 frames.
    static_cast<SdlAudioBackend*>(self)->Mix(reinterpret_cast<float*>(stream),
                                             length / static_cast<int>(2 * sizeof(float)));
}

void SdlAudioBackend::Mix(float* out, int frames) {
    std::lock_guard lock(mutex_);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        const auto total = static_cast<double>(voice.samples->size() / static_cast<std::size_t>(voice.channels));
        bool ended = total <= 0.0;
        for (int frame = 0; frame < frames && !ended; ++frame) {
            if (voice.position >= total) {
                if (!voice.loop) {
                    ended = true;
                    break;
                }
                // Subtracting the length instead of resetting to 0 keeps the fractional position
                // across the loop point.
                voice.position -= total;
            }
            // The fraction is dropped: position 10.5 in a stereo clip reads from sample 20.
            const auto index = static_cast<std::size_t>(voice.position) * static_cast<std::size_t>(voice.channels);
            const float left = (*voice.samples)[index];
            // Mono goes to both sides; channels past the second are ignored.
            const float right = voice.channels > 1 ? (*voice.samples)[index + 1] : left;
            out[frame * 2] = std::clamp(out[frame * 2] + left * voice.gain, -1.0f, 1.0f);
            out[frame * 2 + 1] = std::clamp(out[frame * 2 + 1] + right * voice.gain, -1.0f, 1.0f);
            voice.position += voice.step;
        }
        it = ended ? voices_.erase(it) : std::next(it);
    }
}

} // namespace engine
