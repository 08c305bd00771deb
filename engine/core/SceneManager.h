#pragma once

#include "engine/core/AsyncOperation.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

enum class LoadSceneMode {
    Single,
    Additive
};

// Scenes are built by registered functions. A load completes at the end of the frame it was
// asked in: the new scene becomes active and is built; in Single mode every other scene is
// then unloaded (its objects destroyed) except objects marked DontDestroyOnLoad.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    // Another source of scenes (e.g. the current asset package): builds the scene or says no.
    using Provider = std::function<Builder(const std::string& name)>;

    static void Register(const std::string& name, Builder build);
    static void Unregister(const std::string& name);
    static void SetProvider(Provider provider);
    static bool CanLoad(const std::string& name);

    // None (and an error in the log) when the scene cannot be loaded.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);

    static Scene* GetActiveScene();
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);

    // Called after each scene is loaded and built.
    static void AddSceneLoaded(std::function<void(Scene&, LoadSceneMode)> listener);
};

} // namespace engine
