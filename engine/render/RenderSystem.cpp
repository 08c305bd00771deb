/*
 * Owns the current render backend and hooks its drawing into the engine's frame.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Engine.h"
#include "engine/render/Gizmos.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {
std::unique_ptr<RenderBackend>& Current() {
    static std::unique_ptr<RenderBackend> backend;
    return backend;
}
} // namespace

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    Current() = std::move(backend);
    EnsureRegistered();
}

// Creates the null backend on demand, so callers get a valid reference even before SetBackend or
// after it was given null. SetBackend destroys the old backend, so don't keep this reference
// across it.
RenderBackend& RenderSystem::backend() {
    if (!Current()) Current() = std::make_unique<NullRenderBackend>();
    return *Current();
}

void RenderSystem::EnsureRegistered() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Engine::AddSystem(FramePhase::Render, "Render", [] {
        // The backend is looked up each frame, so a replaced one is used without registering
        // again.
        backend().RenderFrame();
        Gizmos::Clear();
    });
    Engine::AddResetHook([] { RenderTexture::SetActive(nullptr); });
}

} // namespace engine
