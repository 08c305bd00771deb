/*
 * Plays a model's arrival and reports its end. Init prepares the clip's end event before PlayAni
 * enables the animator; when the clip finishes, the event returns through OnAnimationEvent to
 * AniPlayEnd, which informs the info window.
 */
#include "game/collection/ThemeModelRoot.h"

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "game/collection/ThemeInfoUI.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/window/UIMgr.h"

#include <memory>

namespace Game::UI {

namespace {

constexpr const char* kEndEvent = "AniPlayEnd";

} // namespace

void ThemeModelRoot::Init() {
    // Keeps the model out of sight during the delay, until the clip scales it up.
    if (modelRoot) modelRoot->SetLocalScale(engine::Vector3(0.0f));
    animator_ = GetComponent<engine::Animator>();
    AddAniEvent();
    StartCoroutine(PlayAni());
}

void ThemeModelRoot::AddAniEvent() {
    if (!animator_ || !animator_->runtimeAnimatorController) return;
    // The event is added to copies of the controller and clip, so other nodes that share the
    // originals don't receive it.
    auto controller = std::make_shared<engine::AnimatorController>(*animator_->runtimeAnimatorController);
    if (controller->states.empty() || !controller->states.front().clip) return;
    auto clip = std::make_shared<engine::AnimationClip>(*controller->states.front().clip);
    engine::AnimationEvent end;
    end.time = clip->length;
    end.functionName = kEndEvent;
    end.intParameter = 1;
    clip->events.push_back(end);
    controller->states.front().clip = std::move(clip);
    animator_->runtimeAnimatorController = std::move(controller);
}

engine::Routine ThemeModelRoot::PlayAni() {
    co_await engine::WaitForSeconds(kArrivalDelay);
    if (animator_) animator_->SetEnabled(true);
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play("collectTipsAppear");
}

void ThemeModelRoot::AniPlayEnd() {
    UIMgr* windows = UIMgr::Instance();
    // Nothing is reported if the info window is no longer open.
    if (auto* info = windows ? windows->FindWindow<ThemeInfoUI>("ThemeInfoUI") : nullptr) info->PlayProgressAniEnd();
}

bool ThemeModelRoot::OnAnimationEvent(const engine::AnimationEvent& event) {
    // Returning false marks other events as not handled here.
    if (event.functionName != kEndEvent) return false;
    AniPlayEnd();
    return true;
}

} // namespace Game::UI
