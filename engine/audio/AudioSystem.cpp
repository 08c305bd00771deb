/*
 * Keeps the list of started sources, advances them after the frame's update and owns the backend
 * they play through. The system registers itself on first use, and a missing backend is replaced
 * by a silent one on demand. Stopped sources stay listed until the next unpaused update sweeps
 * them out.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void AudioSystem::EnsureSystem() {
    static bool registered = false;
    if (registered) return;
    // Set before the rest, so the SetPaused call in the reset hook returns from here at once.
    registered = true;
    Engine::AddSystem(FramePhase::AfterUpdate, "audio", &AudioSystem::Update, 30);
    Engine::AddResetHook([] {
        playing_.clear();
        SetPaused(false);
    });
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    if (backend_) backend_->SetPaused(paused_);
}

void AudioSystem::SetPaused(bool paused) {
    EnsureSystem();
    paused_ = paused;
    backend().SetPaused(paused);
}

AudioBackend& AudioSystem::backend() {
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
    return *backend_;
}

void AudioSystem::Add(AudioSource& source) {
    EnsureSystem();
    // Zero means no voice yet. The id is kept for later plays, so a restart reuses the same
    // backend entry.
    if (source.voice_ == 0) source.voice_ = nextVoice_++;
    // A second entry would advance the source twice per frame.
    for (const auto& entry : playing_) {
        if (entry.get() == &source) return;
    }
    playing_.emplace_back(&source);
}

void AudioSystem::Update() {
    if (paused_) return;
    const float delta = Time::unscaledDeltaTime();
    // Walks a copy, so a change to playing_ during the loop cannot invalidate the iteration.
    const std::vector<Ref<AudioSource>> sources = playing_;
    for (const auto& source : sources) {
        if (source) source->Advance(delta);
    }
    std::erase_if(playing_, [](const Ref<AudioSource>& source) { return !source || !source->isPlaying(); });
}

int AudioSystem::playingCount() {
    return static_cast<int>(std::count_if(playing_.begin(), playing_.end(), [](const Ref<AudioSource>& source) {
        return source && source->isPlaying();
    }));
}

} // namespace engine
