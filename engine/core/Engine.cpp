/*
 * Forwards the static engine calls to the World, adding a little ordering of its own. A reset
 * clears the World before it unloads assets, and a pause or focus change is recorded in
 * Application before it is dispatched. Quitting is guarded by a flag kept in the World.
 */
#include "engine/core/Engine.h"

#include "engine/core/Application.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace engine {

void Engine::Frame(float unscaledDelta) { World::Get().Frame(unscaledDelta); }

void Engine::Step(int frames, float unscaledDelta) {
    // A zero or negative count runs no frame.
    for (int i = 0; i < frames; ++i) Frame(unscaledDelta);
}

void Engine::Reset() {
    World::Get().Reset();
    Resources::UnloadUnusedAssets();
}

Engine::SystemId Engine::AddSystem(FramePhase phase, std::string name, std::function<void()> run, int order) {
    return World::Get().AddSystem(phase, std::move(name), std::move(run), order);
}

void Engine::RemoveSystem(SystemId id) { World::Get().RemoveSystem(id); }

void Engine::AddResetHook(std::function<void()> hook) { World::Get().AddResetHook(std::move(hook)); }

void Engine::RunOnMainThread(std::function<void()> work) { World::Get().RunOnMainThread(std::move(work)); }

void Engine::SetApplicationPause(bool paused) {
    Application::SetPaused(paused);
    World::Get().DispatchApplicationState();
}

void Engine::SetApplicationFocus(bool focused) {
    Application::SetFocused(focused);
    World::Get().DispatchApplicationState();
}

void Engine::NotifyQuit() {
    World& world = World::Get();
    if (world.quitNotified_) return;
    // Set before the walk, so a NotifyQuit made from inside OnApplicationQuit returns at once
    // instead of starting a second round.
    world.quitNotified_ = true;
    world.ForEachBehaviour([](MonoBehaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

} // namespace engine
