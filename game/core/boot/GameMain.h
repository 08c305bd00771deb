#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/GameHost.h"
#include "game/core/IModule.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Camera;
}

namespace Game {

class ModuleRegistry;
struct TableFault;
class RoleUICamera;
class SwitchUI;
namespace UI {
class ThemeSwitchUI;
}

// The boot component of the first scene: builds the feature modules, starts the
// game, initialises the modules once the player data is ready, ticks them each
// frame, owns the pause state and the scene-transition overlays. It is the game's host.
class GameMain : public engine::MonoBehaviour, public IModule, public GameHost {
public:
    enum class PauseMode {
        Direct = 0,
        Accumulated = 1
    };

    GameMain();
    ~GameMain() override;

    static GameMain* singleton() { return instance_; }
    // Never none: without a boot component, a bare one (on no object) is made.
    static GameMain* Instance();

    // Exit code of a start-up stopped by missing or unreadable tables.
    static constexpr int kBrokenContentExitCode = 4;

    void StartGame();
    // False when the content is broken: the game then quits before the player data is touched.
    bool InitModules();
    void LoginGame();
    void InitData();
    void InitBricksData();

    bool IsPause() const { return pauseCount > 0; }
    void SetIsPause(bool paused) override;
    void SetPauseType(PauseMode mode, bool paused);

    void ShowSwitchUI(std::function<void()> onCovered) override;
    void ShowThemeSwitchUI(int themeId, std::function<void()> onCovered) override;
    void HideSwitchUI() override;
    bool HasSwitchUI() const override { return static_cast<bool>(switchUI); }
    engine::Ref<engine::Camera> UICamera() const override { return uiCamera; }
    engine::Transform* UIRoot() const override { return uiRoot.get(); }
    engine::MonoBehaviour& RoutineHost() override { return *this; }

    void ClearSingleton() override;

    int PlayMode = 0;
    engine::Ref<engine::Transform> uiRoot;
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<RoleUICamera> mainRoleUICamera;
    engine::Ref<RoleUICamera> otherRoleUICamera;
    engine::Ref<SwitchUI> switchUI;
    engine::Ref<UI::ThemeSwitchUI> themeSwitchUI;
    // The attribution service's object, shown by the analytics module once it starts.
    engine::Ref<engine::GameObject> afObj;

    bool isInitialised = false;
    int pauseCount = 0;
    PauseMode pauseMode = PauseMode::Direct;
    int ABTestVal = 0;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    void SetCulture();
    void RegisterModules();
    static void StopForBrokenContent(const std::vector<TableFault>& faults);
    void TickModules();
    void ApplySoundSettings();
    void ApplyTimeScale();
    void Clear();
    static void HideOverlay(SwitchUI* overlay);
    // The boot component reached through singleton() and as the game's host.
    static void SetInstance(GameMain* main);

    static inline GameMain* instance_ = nullptr;
    static inline std::unique_ptr<GameMain> bareInstance_;
    std::unique_ptr<ModuleRegistry> registry_;
};

} // namespace Game
