/*
 * Keeps the list of animated components and advances each with the frame's delta; the first
 * registration hooks the update into the engine.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/IAnimated.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void AnimationSystem::Register(IAnimated* animated) {
    static bool systemAdded = false;
    if (!systemAdded) {
        systemAdded = true;
        Engine::AddSystem(FramePhase::AfterUpdate, "animation", &AnimationSystem::Update, 10);
        Engine::AddResetHook([] { animated_.clear(); });
    }
    if (animated->registered_) return;
    animated->registered_ = true;
    animated_.emplace_back(animated);
}

void AnimationSystem::Update() {
    const float delta = Time::deltaTime();
    // Advance may register more components, so the loop uses indices and a fixed count; newcomers
    // start next frame, and dead entries are erased only afterwards.
    const std::size_t count = animated_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Ref<IAnimated> entry = animated_[i];
        if (entry) entry->Advance(delta);
    }
    std::erase_if(animated_, [](const Ref<IAnimated>& entry) { return !entry; });
}

} // namespace engine
