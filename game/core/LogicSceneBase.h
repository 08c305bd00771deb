#pragma once

#include "game/core/ScenePreload.h"
#include "game/core/SceneSwitchArgs.h"

#include <memory>

namespace Game {

// Base of the per-scene logic objects driven by SceneLoadMgr. Stopped until its
// scene has loaded, and again once released.
class LogicSceneBase {
public:
    LogicSceneBase() = default;
    LogicSceneBase(const LogicSceneBase&) = delete;
    LogicSceneBase& operator=(const LogicSceneBase&) = delete;
    virtual ~LogicSceneBase() = default;

    virtual void Release();
    virtual void OnEvent(int eventId) {}
    virtual void OnSceneLoaded();
    virtual void Tick() {}
    virtual void PrepareLoad() {}
    virtual void Init() {}
    virtual void OnLoadBegin() {}

    bool IsStopped() const { return isStopped; }
    const std::shared_ptr<SceneSwitchArgs>& SwitchArgs() const { return switchArgs; }

    // The group of the installed kind; none while no kind is installed.
    std::unique_ptr<ScenePreload> preloadGroup = ScenePreload::Make();

protected:
    bool isStopped = true;
    std::shared_ptr<SceneSwitchArgs> switchArgs;
};

} // namespace Game
