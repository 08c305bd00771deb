#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: interleaved float samples (-1..1), channel count and sample rate.
// Resources::Load<AudioClip>("Sounds/click") reads "Sounds/click.wav" under the content
// Resources folder.
class AudioClip : public Object {
public:
    using Samples = std::vector<float>;

    AudioClip(std::string clipName, int channels, int frequency, Samples samples);

    // Reads a WAV file; none when it cannot be read.
    static std::unique_ptr<AudioClip> LoadWav(const std::string& file);

    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames per channel.
    int samples() const;
    float length() const;
    const std::shared_ptr<const Samples>& data() const { return data_; }

private:
    int channels_;
    int frequency_;
    std::shared_ptr<const Samples> data_;
};

} // namespace engine
