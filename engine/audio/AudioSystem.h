#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSource;

// Advances every playing source once per frame (tween phase, after tweens and animators)
// and passes its voice to the backend: a NullAudioBackend unless the window app sets
// another. While paused (the listener's pause) no source advances and the backend is held.
class AudioSystem {
public:
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& backend();
    static void Update();
    static int playingCount();
    // Holds or resumes every source and the backend's output; cleared by an engine reset.
    static void SetPaused(bool paused);
    static bool paused() { return paused_; }

private:
    friend class AudioSource;
    static void Add(AudioSource& source);
    static void EnsureSystem();

    static inline std::unique_ptr<AudioBackend> backend_;
    static inline std::vector<Ref<AudioSource>> playing_;
    static inline std::uint64_t nextVoice_ = 1;
    static inline bool paused_ = false;
};

} // namespace engine
