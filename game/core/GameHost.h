#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>

namespace engine {
class Camera;
class MonoBehaviour;
class Transform;
} // namespace engine

namespace Game {

// The boot component's services to every floor: the UI camera and root, the switch overlays, the
// routine host and the pause state. Boot makes its component the host while it lives.
class GameHost {
public:
    // The live host, or null without a boot component.
    static GameHost* Get() { return current_; }
    // Starts the routine on the host, which outlives scenes; without one on an object (tools,
    // tests), on the routine helper.
    static engine::Coroutine StartRoutine(engine::Routine routine);

    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // The camera every window canvas renders with.
    virtual engine::Ref<engine::Camera> UICamera() const = 0;
    // The parent of windows opened without one.
    virtual engine::Transform* UIRoot() const = 0;
    // The component routines that outlive scenes run on.
    virtual engine::MonoBehaviour& RoutineHost() = 0;
    // Whether the switch curtain exists.
    virtual bool HasSwitchUI() const = 0;
    // Covers the screen with the switch curtain, then runs onCovered; nothing without the curtain.
    virtual void ShowSwitchUI(std::function<void()> onCovered) = 0;
    // The same with the curtain of a theme.
    virtual void ShowThemeSwitchUI(int themeId, std::function<void()> onCovered) = 0;
    // Lifts whichever curtain is shown.
    virtual void HideSwitchUI() = 0;
    // Pauses or resumes the game time.
    virtual void SetIsPause(bool paused) = 0;

protected:
    GameHost() = default;
    virtual ~GameHost() {
        if (current_ == this) current_ = nullptr;
    }
    // Makes `host` the live host (null: none).
    static void Use(GameHost* host) { current_ = host; }

private:
    static inline GameHost* current_ = nullptr;
};

} // namespace Game
