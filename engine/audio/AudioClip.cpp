/*
 * Loads WAV files into clips of interleaved 32-bit float samples and registers that loader with
 * Resources. LoadResource finds the file of a resource path and LoadWav decodes it through SDL.
 * Any failure on the way gives a null clip.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Resources.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

std::unique_ptr<AudioClip> LoadResource(const std::string& path) {
    const std::string file = Resources::FindFile(path);
    if (file.empty() || file.size() < 4 || file.substr(file.size() - 4) != ".wav") return nullptr;
    auto clip = AudioClip::LoadWav(file);
    // Names the clip after the resource path: "sfx/hit" gives "hit", and a path without '/' is
    // kept whole.
    if (clip) clip->name = path.substr(path.find_last_of('/') + 1);
    return clip;
}

// Initialising this constant is what registers the loader.
const bool kLoaderRegistered = [] {
    Resources::RegisterLoader<AudioClip>(&LoadResource);
    return true;
}();

} // namespace

// At least one channel is kept because samples() divides by the count.
AudioClip::AudioClip(std::string clipName, int channels, int frequency, Samples samples)
    : Object(std::move(clipName)), channels_(channels < 1 ? 1 : channels), frequency_(frequency),
      data_(std::make_shared<const Samples>(std::move(samples))) {}

// Counts per channel: 88200 values in 2 channels are 44100 samples, which last 1 s at 44100 Hz.
int AudioClip::samples() const { return static_cast<int>(data_->size()) / channels_; }

float AudioClip::length() const {
    return frequency_ > 0 ? static_cast<float>(samples()) / static_cast<float>(frequency_) : 0.0f;
}

std::unique_ptr<AudioClip> AudioClip::LoadWav(const std::string& file) {
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &wav, &buffer, &length)) return nullptr;
    // Converts whatever the file holds to 32-bit float samples.
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, wav.channels, wav.freq) < 0) {
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the largest stage, len_mult times the
    // input.
    std::vector<Uint8> bytes(static_cast<std::size_t>(length) * static_cast<std::size_t>(convert.len_mult));
    std::copy(buffer, buffer + length, bytes.begin());
    SDL_FreeWAV(buffer);
    convert.buf = bytes.data();
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) < 0) return nullptr;
    // len_cvt holds the converted length only after a conversion; data that was float already
    // keeps len. 1000 bytes of 16-bit samples become 2000 bytes, so 500 floats.
    const std::size_t count = static_cast<std::size_t>(convert.needed ? convert.len_cvt : convert.len) / sizeof(float);
    Samples samples(count);
    std::memcpy(samples.data(), bytes.data(), count * sizeof(float));
    const std::string base = file.substr(file.find_last_of('/') + 1);
    return std::make_unique<AudioClip>(base.substr(0, base.find_last_of('.')), wav.channels, wav.freq,
                                       std::move(samples));
}

} // namespace engine
