#pragma once

#include "engine/anim/IAnimated.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/Behaviour.h"

#include <functional>

namespace engine {

enum class DirectorWrapMode {
    Hold,
    Loop,
    None
};
enum class PlayState {
    Paused,
    Playing
};

// Plays a timeline in scaled time and sends its signal marks, as they are passed, to the
// SignalReceivers of its object. Setting `time` moves the playhead without sending.
class PlayableDirector : public Behaviour, public IAnimated {
public:
    PlayableDirector() = default;
    PlayableDirector(const PlayableDirector& other);

    TimelineAssetPtr playableAsset;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
    bool playOnAwake = true;
    // Called when playing ends (wrap mode None) or Stop is called.
    std::function<void()> stopped;

    void Play();
    void Pause();
    void Resume();
    void Stop();
    PlayState state() const { return state_; }
    double time() const { return time_; }
    void SetTime(double seconds) { time_ = seconds; }
    double duration() const;

    void Advance(float delta) override;

protected:
    void OnEnable() override;

private:
    void Send(double from, double to);

    PlayState state_ = PlayState::Paused;
    double time_ = 0.0;
};

} // namespace engine
