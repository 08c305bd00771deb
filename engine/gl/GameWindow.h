#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/math/Vector.h"

union SDL_Event;
struct SDL_MouseButtonEvent;
struct SDL_Window;

namespace engine::gl {

// A desktop window with an OpenGL 3.3 core context. Its events feed the engine: the
// left mouse button and fingers become pointers (lower-left origin, in pixels of Screen's
// resolution, which the frame is stretched from when the game lowered it), the
// right and middle buttons mouse buttons 1 and 2, the wheel and keys their Input feeds,
// size changes become the Screen resolution, closing it asks the application to quit.
class GameWindow {
public:
    // True when a display server is reachable.
    static bool DisplayPresent();
    // None, with the reason in `error`, when the window or its context cannot be made.
    static std::unique_ptr<GameWindow> Open(const std::string& title, int width, int height, bool fullScreen,
                                            std::string* error = nullptr);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Handles pending events; false once the window was closed.
    bool PumpEvents();
    void Present();
    Vector2Int drawableSize() const;

private:
    GameWindow() = default;
    void Handle(const SDL_Event& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& button);
    Vector2 ToScreen(float x, float y) const; // window coordinates to Screen pixels, y up
    int FingerPointer(std::int64_t finger);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool open_ = true;
    bool fullScreen_ = false;
    std::map<std::int64_t, int> fingers_;
};

} // namespace engine::gl
