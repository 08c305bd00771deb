#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace Game::UI {

// A placed set's node: plays the arrival of a just-completed set (its animator's first clip
// grows `modelRoot` in) and tells the theme info screen when the clip ends.
class ThemeModelRoot : public engine::MonoBehaviour, public engine::IAnimationEventHandler {
public:
    static constexpr float kArrivalDelay = 1.5f;

    engine::Ref<engine::Transform> modelRoot;

    // Shrinks the model to nothing, hooks the clip's end and starts the arrival.
    void Init();
    // Adds an "AniPlayEnd" event (int 1) at the end of the controller's first clip.
    void AddAniEvent();
    // After the delay, enables the animator and plays "collectTipsAppear".
    engine::Routine PlayAni();
    // Tells an open "ThemeInfoUI" that the arrival ended.
    void AniPlayEnd();
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;

    engine::Animator* animator() const { return animator_.get(); }

private:
    engine::Ref<engine::Animator> animator_;
};

} // namespace Game::UI
