/*
 * Runs the registered GUI passes and records the textures they draw. The first AddPass hooks
 * RunPasses into the render phase; each run empties the record before the passes refill it through
 * DrawTexture.
 */
#include "engine/render/GUI.h"

#include "engine/core/Engine.h"

namespace engine {

void GUI::AddPass(MonoBehaviour* owner, std::function<void()> pass) {
    EnsureRegistered();
    passes_.push_back({Ref<MonoBehaviour>(owner), std::move(pass)});
}

void GUI::DrawTexture(const Rect& position, Texture2D* image) {
    if (image) drawn_.push_back({position, Ref<Texture2D>(image)});
}

const std::vector<GUI::TextureDraw>& GUI::drawn() { return drawn_; }

void GUI::RunPasses() {
    drawn_.clear();
    std::erase_if(passes_, [](const Pass& pass) { return !pass.owner; });
    // Loops over a copy, because a pass may call AddPass and reallocate passes_.
    const auto passes = passes_;
    for (const Pass& pass : passes) {
        if (pass.owner && pass.owner->isActiveAndEnabled()) pass.run();
    }
}

void GUI::EnsureRegistered() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Engine::AddSystem(
        FramePhase::Render, "GUI", [] { RunPasses(); }, -1);
    Engine::AddResetHook([] {
        passes_.clear();
        drawn_.clear();
    });
}

} // namespace engine
