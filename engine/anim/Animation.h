#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/IAnimated.h"
#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace engine {

// One clip of a legacy Animation component with its own speed and time.
struct AnimationState {
    AnimationClipPtr clip;
    std::string name;
    float speed = 1.0f;
    float time = 0.0f;
    bool enabled = false;
};

// The legacy animation component: named clips, one played at a time, in scaled time.
class Animation : public Behaviour, public IAnimated {
public:
    Animation() = default;
    Animation(const Animation& other);

    std::string clip; // the default clip, played on enable when playAutomatically
    bool playAutomatically = true;

    void AddClip(AnimationClipPtr clip, const std::string& name);
    // Plays the named clip (the default clip without a name) from its start.
    bool Play(const std::string& name = "");
    void Stop();
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;
    // The state of a clip, or none.
    AnimationState* operator[](const std::string& name);
    std::vector<AnimationState>& states() { return states_; }

    void Advance(float delta) override;

protected:
    void OnEnable() override;

private:
    std::vector<AnimationState> states_;
};

} // namespace engine
