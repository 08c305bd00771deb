/*
 * Owns an SDL window with its OpenGL context and translates SDL events into engine input. Open
 * creates the window and context and sets the Screen resolution; after that PumpEvents drains the
 * event queue through Handle, and Present swaps the buffers. Mouse and finger positions both pass
 * through ToScreen, so the engine sees one coordinate system whatever the window size or pixel
 * density. Touches are taken from finger events alone, and fingers_ remembers which pointer id
 * each finger holds until it lifts.
 */
#include "engine/gl/GameWindow.h"

#include <cstdlib>

#include <SDL2/SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Clipboard.h"
#include "engine/core/Screen.h"
#include "engine/ui/Input.h"

namespace engine::gl {

namespace {
// Finger ids count up from 0, so -1 cannot clash with one.
constexpr int kMousePointer = -1;

// Keys not listed here become None, which Handle drops.
KeyCode ToKeyCode(SDL_Keycode key) {
    switch (key) {
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_a:
        return KeyCode::A;
    case SDLK_d:
        return KeyCode::D;
    case SDLK_p:
        return KeyCode::P;
    case SDLK_r:
        return KeyCode::R;
    case SDLK_s:
        return KeyCode::S;
    case SDLK_w:
        return KeyCode::W;
    default:
        return KeyCode::None;
    }
}

// Reads SDL's error text while the half-built window still exists; its cleanup makes further SDL
// calls that could replace the text.
std::unique_ptr<GameWindow> Fail(std::string* error, const std::string& reason) {
    if (error) *error = reason + ": " + SDL_GetError();
    return nullptr;
}
} // namespace

bool GameWindow::DisplayPresent() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // Looks only at the environment and connects to nothing, so Open can still fail after this
    // returned true.
    return (x11 && *x11) || (wayland && *wayland);
}

std::unique_ptr<GameWindow> GameWindow::Open(const std::string& title, int width, int height, bool fullScreen,
                                             std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(error, "no video");
    // SDL reads these attributes when the window and context are created, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    // Made only after the video subsystem started, so the SDL_QuitSubSystem in the destructor
    // matches a successful start. From here on each failing return frees what exists through that
    // destructor.
    std::unique_ptr<GameWindow> result(new GameWindow());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    result->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!result->window_) return Fail(error, "no window");
    result->context_ = SDL_GL_CreateContext(result->window_);
    if (!result->context_) return Fail(error, "no OpenGL 3.3 core context for the window");
    SDL_GL_SetSwapInterval(0); // the frame loop paces itself
    Clipboard::SetSink([](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    result->fullScreen_ = fullScreen;
    // The drawable size can differ from the requested one, on high-density displays and in full
    // screen, and rendering needs the real pixels.
    const Vector2Int size = result->drawableSize();
    Screen::SetResolution(size.x, size.y, fullScreen);
    return result;
}

GameWindow::~GameWindow() {
    // The clipboard sink calls SDL, so it is removed before video shuts down; the context goes
    // before the window it was made for.
    Clipboard::SetSink({});
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2Int GameWindow::drawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

// Scales window coordinates to Screen pixels and flips y. With a 540x960 window and a 1080x1920
// Screen the scale is 2, so (100, 200) becomes (200, 1920 - 400) = (200, 1520). The lower bounds
// of 1 keep a zero-sized window from causing a division by zero.
Vector2 GameWindow::ToScreen(float x, float y) const {
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const Vector2 screen(std::max(Screen::width(), 1), std::max(Screen::height(), 1));
    const Vector2 scale = screen / Vector2(std::max(windowWidth, 1), std::max(windowHeight, 1));
    return {x * scale.x, screen.y - y * scale.y};
}

// Gives a finger the same small id from touch to lift. If fingers hold 0 and 1 and the first
// lifts, the next new finger gets 0 while the other keeps 1.
int GameWindow::FingerPointer(std::int64_t finger) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    // The lowest id no finger on the screen holds.
    auto taken = [this](int candidate) {
        for (const auto& [key, used] : fingers_)
            if (used == candidate) return true;
        return false;
    };
    // Ends after at most one step more than there are entries in fingers_, since no two of them
    // share an id.
    int id = 0;
    while (taken(id)) ++id;
    fingers_.emplace(finger, id);
    return id;
}

void GameWindow::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        // Nothing sets open_ back to true, so PumpEvents returns false from here on.
        open_ = false;
        Application::Quit();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            const Vector2Int size = drawableSize();
            Screen::SetResolution(size.x, size.y, fullScreen_);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events; their mouse copies are dropped.
        if (event.button.which != SDL_TOUCH_MOUSEID) HandleMouseButton(event.button);
        break;
    case SDL_MOUSEWHEEL:
        // A flipped wheel reports the opposite sign, so it is negated to give the same direction
        // on each setup.
        if (event.wheel.which != SDL_TOUCH_MOUSEID)
            Input::MouseWheel(
                static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y));
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats are dropped, so a key held down gives one KeyDown and later one KeyUp.
        if (const KeyCode key = ToKeyCode(event.key.keysym.sym); key != KeyCode::None && !event.key.repeat) {
            if (event.type == SDL_KEYDOWN)
                Input::KeyDown(key);
            else
                Input::KeyUp(key);
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        Input::PointerMove(kMousePointer,
                           ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL gives finger positions as fractions of the window, while ToScreen expects window
        // coordinates: 0.5 across a window 540 wide becomes 270.
        int width = 1, height = 1;
        SDL_GetWindowSize(window_, &width, &height);
        const Vector2 at =
            ToScreen(event.tfinger.x * static_cast<float>(width), event.tfinger.y * static_cast<float>(height));
        const int pointer = FingerPointer(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN) {
            Input::PointerDown(pointer, at);
        } else if (event.type == SDL_FINGERMOTION) {
            Input::PointerMove(pointer, at);
        } else {
            Input::PointerUp(pointer, at);
            // Removed only after PointerUp was sent with the id; this frees the id for the next
            // touch.
            fingers_.erase(event.tfinger.fingerId);
        }
        break;
    }
    default:
        break;
    }
}

void GameWindow::HandleMouseButton(const SDL_MouseButtonEvent& button) {
    const Vector2 at = ToScreen(static_cast<float>(button.x), static_cast<float>(button.y));
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    if (button.button == SDL_BUTTON_LEFT) {
        if (down)
            Input::PointerDown(kMousePointer, at);
        else
            Input::PointerUp(kMousePointer, at);
        return;
    }
    // Left was handled above as a pointer; buttons other than right and middle give -1 and are
    // ignored.
    const int index = button.button == SDL_BUTTON_RIGHT ? 1 : button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
    if (index < 0) return;
    if (down)
        Input::MouseButtonDown(index, at);
    else
        Input::MouseButtonUp(index, at);
}

// Empties the whole queue, so events waiting behind a close request are still handled in this
// call.
bool GameWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    return open_;
}

void GameWindow::Present() { SDL_GL_SwapWindow(window_); }

} // namespace engine::gl
