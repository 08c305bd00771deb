#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/MessageCall.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;
class MonoBehaviour;
class Scene;
class Transform;

// The engine's state behind the public static facades: object store, scenes, lifecycle
// dispatch, frame loop, routines and delayed calls. Internal to engine_core.
class World {
public:
    static World& Get();

    // The per-frame messages, as indexes of their call lists.
    static constexpr int kFixedUpdate = 0, kUpdate = 1, kLateUpdate = 2;
    // A behaviour's base version of a message ran: it gets that message no more.
    void NotOverridden(MonoBehaviour& behaviour, int message);

    // Objects.
    GameObject* CreateGameObject(std::string name, Transform* parent, bool asTemplate);
    Component* Attach(GameObject& object, std::unique_ptr<Component> component, ComponentCloner cloner);
    void SetActive(GameObject& object, bool active);
    void RefreshActivity(GameObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void Destroy(Object* object, float delay);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(Object* object);
    GameObject* Clone(const GameObject& original, Transform* parent);
    void Reparent(Transform& child, Transform* parent);
    // The scene root list holding `object` (a root), or none for a template root.
    std::vector<GameObject*>* RootList(GameObject& object);

    // Scenes.
    Scene* activeScene() const { return activeScene_; }
    std::vector<Scene*> LoadedScenes() const;
    Scene* persistentScene() const { return persistentScene_.get(); }
    std::unordered_map<std::string, SceneManager::Builder>& sceneBuilders() { return sceneBuilders_; }
    SceneManager::Provider& sceneProvider() { return sceneProvider_; }
    std::shared_ptr<AsyncOperation> QueueSceneLoad(std::string name, SceneManager::Builder build, LoadSceneMode mode);
    std::vector<std::function<void(Scene&, LoadSceneMode)>>& sceneLoadedListeners() { return sceneLoaded_; }

    // Frame.
    void Frame(float unscaledDelta);
    void Reset();
    Engine::SystemId AddSystem(FramePhase phase, std::string name, std::function<void()> run, int order);
    void RemoveSystem(Engine::SystemId id);
    void AddResetHook(std::function<void()> hook) { resetHooks_.push_back(std::move(hook)); }
    void RunOnMainThread(std::function<void()> work);
    template <class F>
    void ForEachBehaviour(F&& call);
    // Handles to the behaviours registered for updates, so a call may destroy any of them.
    std::vector<Ref<MonoBehaviour>> LiveBehaviours() const;

    // Changes whenever an object or component is made, destroyed, moved, reordered, activated or enabled.
    static std::uint64_t hierarchyVersion() { return hierarchyVersion_; }
    void TouchHierarchy() { ++hierarchyVersion_; }

    RoutineScheduler& routines() { return routines_; }
    InvokeScheduler& invokes() { return invokes_; }

private:
    World();
    struct System {
        Engine::SystemId id;
        std::size_t phase;
        std::string name;
        std::function<void()> run;
        int order;
        bool removed = false; // removed while its phase runs; erased after the phase
    };
    struct DelayedDestroy {
        Ref<Object> target;
        double due;
    };
    struct SceneLoad {
        std::string name;
        SceneManager::Builder build;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> operation;
    };

    // Marks the subtree active in the hierarchy first, then wakes and enables each object
    // in hierarchy order, so Awake sees its active descendants.
    void Activate(GameObject& object);
    void MarkActiveSubtree(GameObject& object, std::vector<Ref<GameObject>>& marked);
    void EnableComponents(GameObject& object);
    void Deactivate(GameObject& object);
    void DestroyGameObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void Retire(Component& component);
    void Store(std::unique_ptr<GameObject> object);
    void Unstore(GameObject& object);
    void SetSceneOfTree(GameObject& object, Scene* scene, bool isTemplate);
    GameObject* CloneTree(const GameObject& original, Transform* parent,
                          std::unordered_map<const Object*, Object*>& map);

    void RegisterUpdate(MonoBehaviour& behaviour);
    void UnregisterUpdate(MonoBehaviour& behaviour);
    void CompactUpdates();
    // The behaviours each per-frame message goes to: enabled ones that override it. The loop
    // reads the function to run and the started flag here rather than in each behaviour.
    struct CallEntry {
        MonoBehaviour* behaviour; // none once removed
        MessageCall::Function call;
        bool started;
    };
    struct CallList {
        std::vector<CallEntry> entries;
        bool gaps = false;
    };
    void RemoveFromCalls(MonoBehaviour& behaviour, int message);
    void CompactCalls(CallList& calls, int message);
    void RunStarts();
    void MarkStarted(Component& component);
    // Sends one message to every started behaviour registered when the call began.
    void CallStarted(int message);
    void RunSystems(FramePhase phase);
    void InsertSystem(std::vector<System>& list, System system);
    void ApplySystemChangesMadeWhileRunning(std::vector<System>& list);
    void RunFixedSteps();
    void RunDestroys();
    void RunSceneLoads();
    void LoadSceneNow(SceneLoad& load);
    void UnloadScene(Scene& scene);
    void RunMainThreadQueue();
    void FlushGraveyard();

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::unique_ptr<Scene>> deadScenes_;
    std::unique_ptr<Scene> persistentScene_;
    Scene* activeScene_ = nullptr;

    std::vector<MonoBehaviour*> updates_;
    bool updatesHaveGaps_ = false;
    std::array<CallList, 3> calls_;
    std::vector<Ref<Component>> startQueue_;

    std::vector<Ref<Object>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;

    RoutineScheduler routines_;
    InvokeScheduler invokes_;

    std::array<std::vector<System>, 5> systems_;
    // The phase list being run (added systems wait in pendingSystems_ until its end), or none.
    std::vector<System>* runningSystems_ = nullptr;
    std::vector<System> pendingSystems_;
    Engine::SystemId nextSystemId_ = 1;
    std::vector<std::function<void()>> resetHooks_;

    std::unordered_map<std::string, SceneManager::Builder> sceneBuilders_;
    SceneManager::Provider sceneProvider_;
    std::vector<SceneLoad> sceneLoads_;
    std::vector<std::function<void(Scene&, LoadSceneMode)>> sceneLoaded_;

    std::mutex mainThreadMutex_;
    std::vector<std::function<void()>> mainThreadQueue_;

    // Sends pause and focus callbacks when Application's state differs from the last one sent.
    void DispatchApplicationState();

    static inline std::uint64_t hierarchyVersion_ = 0; // only grows, across resets too
    double fixedAccumulator_ = 0.0;
    bool quitNotified_ = false;
    bool pausedSent_ = false;
    bool focusedSent_ = true;

    friend class Engine;
};

template <class F>
void World::ForEachBehaviour(F&& call) {
    for (auto& behaviour : LiveBehaviours()) {
        if (behaviour) call(*behaviour);
    }
}

} // namespace engine
