#include "engine/core/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

namespace {

SceneManager::Builder FindBuilder(const std::string& name) {
    World& world = World::Get();
    auto found = world.sceneBuilders().find(name);
    if (found != world.sceneBuilders().end()) return found->second;
    if (world.sceneProvider()) return world.sceneProvider()(name);
    return nullptr;
}

} // namespace

void SceneManager::Register(const std::string& name, Builder build) {
    World::Get().sceneBuilders()[name] = std::move(build);
}

void SceneManager::Unregister(const std::string& name) { World::Get().sceneBuilders().erase(name); }

void SceneManager::SetProvider(Provider provider) { World::Get().sceneProvider() = std::move(provider); }

bool SceneManager::CanLoad(const std::string& name) { return static_cast<bool>(FindBuilder(name)); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    Builder build = FindBuilder(name);
    if (!build) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    return World::Get().QueueSceneLoad(name, std::move(build), mode);
}

Scene* SceneManager::GetActiveScene() { return World::Get().activeScene(); }

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (Scene* scene : World::Get().LoadedScenes()) {
        if (scene->name() == name) return scene;
    }
    return nullptr;
}

int SceneManager::sceneCount() {
    int count = 0;
    for (Scene* scene : World::Get().LoadedScenes()) {
        if (scene != World::Get().persistentScene()) ++count;
    }
    return count;
}

Scene* SceneManager::GetSceneAt(int index) {
    auto scenes = World::Get().LoadedScenes();
    if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
    return scenes[static_cast<std::size_t>(index)];
}

void SceneManager::AddSceneLoaded(std::function<void(Scene&, LoadSceneMode)> listener) {
    World::Get().sceneLoadedListeners().push_back(std::move(listener));
}

} // namespace engine
