/*
 * Collects pointer, button, key and wheel input as it is fed and turns it into one consistent
 * state per frame. The feeding calls only queue; Latch clears the last frame's edges and movement,
 * then applies the queue in order. The queries read the latched state, so their answers hold still
 * between two latches, apart from the gyroscope, which is written directly. Everything lives in
 * one InputState, which Reset replaces whole.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct PointerState {
    Vector2 position{0.0f};
    Vector2 delta{0.0f};
    bool pressed = false;
    bool wentDown = false;
    bool wentUp = false;
    TouchPhase phase = TouchPhase::Stationary;
};

struct ButtonState {
    bool pressed = false;
    bool wentDown = false;
    bool wentUp = false;
};

// A press or release of a mouse button (1, 2) or of a key (its KeyCode), fed but not latched.
struct ButtonEvent {
    bool isKey = false;
    int id = 0;
    bool down = false;
};

// The queued members gather input for the next latch; the others, gyroscope aside, hold what the
// last latch produced. Pointers are kept in an ordered map because Primary and GetTouch depend on
// ascending ids.
struct InputState {
    std::vector<PointerEvent> queued;
    std::vector<PointerEvent> frame;
    std::map<int, PointerState> pointers;
    Vector2 mouse{0.0f};
    std::vector<ButtonEvent> queuedButtons;
    std::map<int, ButtonState> mouseButtons;
    std::map<int, ButtonState> keys;
    float queuedWheel = 0.0f;
    float wheel = 0.0f;
    bool gyroSupported = false;
    Gyroscope gyro;
};

InputState& State() {
    static InputState state;
    return state;
}

// The static's initialiser runs once, so the first call that feeds input registers the latch step
// and the reset hook, and later calls do nothing.
void EnsureRegistered() {
    static bool registered = [] {
        Engine::AddSystem(
            FramePhase::Input, "Input", [] { Input::Latch(); }, -100);
        Engine::AddResetHook([] { Input::Reset(); });
        return true;
    }();
    (void)registered;
}

void Queue(int pointerId, TouchPhase phase, const Vector2& position) {
    EnsureRegistered();
    State().queued.push_back({pointerId, phase, position});
}

// Folds one event into the pointer's frame state. Several events may arrive in a frame: a press
// and release together leave wentDown and wentUp both true with pressed false, so a quick tap is
// still seen.
void Apply(PointerState& pointer, const PointerEvent& event) {
    // Movement adds up over the frame's events; the difference must be taken before position is
    // overwritten.
    pointer.delta += event.position - pointer.position;
    pointer.position = event.position;
    switch (event.phase) {
    case TouchPhase::Began:
        pointer.pressed = true;
        pointer.wentDown = true;
        // A new finger starts from position zero, so without this its first delta would be the
        // whole distance from the origin.
        pointer.delta = Vector2(0.0f);
        pointer.phase = TouchPhase::Began;
        break;
    case TouchPhase::Moved:
        // A press and a move in one frame still report Began, so readers of the phase do not miss
        // the start of the touch.
        if (pointer.phase != TouchPhase::Began) pointer.phase = TouchPhase::Moved;
        break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        pointer.pressed = false;
        pointer.wentUp = true;
        pointer.phase = event.phase;
        break;
    case TouchPhase::Stationary:
        break;
    }
}

// The pointer that stands for mouse button 0: the mouse, else the lowest finger.
const PointerState* Primary() {
    auto& pointers = State().pointers;
    auto mouse = pointers.find(-1);
    // The mouse wins only while its button is down or changed this frame; an idle mouse gives way
    // to a finger and is used when there is none.
    if (mouse != pointers.end() && (mouse->second.pressed || mouse->second.wentDown || mouse->second.wentUp))
        return &mouse->second;
    for (const auto& [id, pointer] : pointers)
        if (id >= 0) return &pointer;
    return mouse != pointers.end() ? &mouse->second : nullptr;
}

void QueueButton(bool isKey, int id, bool down) {
    EnsureRegistered();
    State().queuedButtons.push_back({isKey, id, down});
}

void Press(ButtonState& button, bool down) {
    // Edges are set only on a real change, so repeated downs from a held key do not count as new
    // presses.
    if (down && !button.pressed) button.wentDown = true;
    if (!down && button.pressed) button.wentUp = true;
    button.pressed = down;
}

void LatchButtons(InputState& state) {
    // The last frame's edges must go before the new events are applied, or a press would seem to
    // happen again every frame.
    for (auto* buttons : {&state.mouseButtons, &state.keys})
        for (auto& [id, button] : *buttons) button.wentDown = button.wentUp = false;
    for (const ButtonEvent& event : state.queuedButtons)
        Press((event.isKey ? state.keys : state.mouseButtons)[event.id], event.down);
    state.queuedButtons.clear();
    state.wheel = state.queuedWheel;
    state.queuedWheel = 0.0f;
}

ButtonState Find(const std::map<int, ButtonState>& buttons, int id) {
    auto it = buttons.find(id);
    return it == buttons.end() ? ButtonState{} : it->second;
}

ButtonState KeyState(KeyCode key) { return Find(State().keys, static_cast<int>(key)); }

// Button 0 is the primary pointer; 1 and 2 are the mouse's other buttons.
ButtonState MouseButtonState(int button) {
    if (button != 0) return Find(State().mouseButtons, button);
    const PointerState* primary = Primary();
    return primary ? ButtonState{primary->pressed, primary->wentDown, primary->wentUp} : ButtonState{};
}

} // namespace

void Input::PointerDown(int pointerId, const Vector2& position) { Queue(pointerId, TouchPhase::Began, position); }
void Input::PointerMove(int pointerId, const Vector2& position) { Queue(pointerId, TouchPhase::Moved, position); }
void Input::PointerUp(int pointerId, const Vector2& position) { Queue(pointerId, TouchPhase::Ended, position); }
void Input::PointerCancel(int pointerId) {
    // A cancel carries no position, so the pointer's last latched one is used, or the origin for
    // an unknown pointer.
    auto it = State().pointers.find(pointerId);
    Queue(pointerId, TouchPhase::Canceled, it != State().pointers.end() ? it->second.position : Vector2(0.0f));
}

void Input::MouseButtonDown(int button, const Vector2& position) {
    // Queued as a move of pointer -1, which updates the position without touching the state of
    // button 0.
    PointerMove(-1, position);
    QueueButton(false, button, true);
}
void Input::MouseButtonUp(int button, const Vector2& position) {
    PointerMove(-1, position);
    QueueButton(false, button, false);
}
void Input::MouseWheel(float notches) {
    EnsureRegistered();
    State().queuedWheel += notches;
}
void Input::KeyDown(KeyCode key) { QueueButton(true, static_cast<int>(key), true); }
void Input::KeyUp(KeyCode key) { QueueButton(true, static_cast<int>(key), false); }

void Input::Latch() {
    auto& state = State();
    LatchButtons(state);
    for (auto it = state.pointers.begin(); it != state.pointers.end();) {
        PointerState& pointer = it->second;
        // A lifted finger stays for the frame in which it ended, so its Ended or Canceled phase
        // can be read, and is dropped at the next latch. The mouse has a negative id and is kept,
        // so its position survives between clicks.
        bool finished = !pointer.pressed && it->first >= 0;
        if (finished) {
            // erase returns the next entry, so the iterator is advanced by hand only for pointers
            // that stay.
            it = state.pointers.erase(it);
            continue;
        }
        pointer.wentDown = pointer.wentUp = false;
        pointer.delta = Vector2(0.0f);
        pointer.phase = TouchPhase::Stationary;
        ++it;
    }
    state.frame = std::move(state.queued);
    // A moved-from vector has unspecified contents; clearing it keeps old events from being
    // applied again.
    state.queued.clear();
    for (const auto& event : state.frame) {
        Apply(state.pointers[event.pointerId], event);
        if (event.pointerId == -1) state.mouse = event.position;
    }
}

bool Input::GetMouseButton(int button) { return MouseButtonState(button).pressed; }
bool Input::GetMouseButtonDown(int button) { return MouseButtonState(button).wentDown; }
bool Input::GetMouseButtonUp(int button) { return MouseButtonState(button).wentUp; }

bool Input::GetKey(KeyCode key) { return KeyState(key).pressed; }
bool Input::GetKeyDown(KeyCode key) { return KeyState(key).wentDown; }
bool Input::GetKeyUp(KeyCode key) { return KeyState(key).wentUp; }

bool Input::gyroSupported() { return State().gyroSupported; }
void Input::SetGyroSupported(bool supported) {
    EnsureRegistered();
    State().gyroSupported = supported;
}
Gyroscope& Input::gyro() { return State().gyro; }

float Input::GetAxis(std::string_view name) {
    // Answered before the pointer check, since the wheel can turn with no pointer known. Two
    // notches give 0.2.
    if (name == "Mouse ScrollWheel") return State().wheel * kAxisPerNotch;
    const PointerState* primary = Primary();
    if (!primary) return 0.0f;
    if (name == "Mouse X") return primary->delta.x * kAxisPerPixel;
    if (name == "Mouse Y") return primary->delta.y * kAxisPerPixel;
    return 0.0f;
}
Vector2 Input::mousePosition() {
    const PointerState* primary = Primary();
    return primary ? primary->position : State().mouse;
}

int Input::touchCount() {
    const auto& pointers = State().pointers;
    return static_cast<int>(
        std::count_if(pointers.begin(), pointers.end(), [](const auto& p) { return p.first >= 0; }));
}

Touch Input::GetTouch(int index) {
    for (const auto& [id, pointer] : State().pointers) {
        if (id < 0) continue;
        // Counts down over fingers in id order. With the mouse and fingers 2 and 5, index 1 gives
        // finger 5. Index 2 gives a default Touch whose phase is Began, so callers should stay
        // below touchCount().
        if (index-- == 0) return {id, pointer.position, pointer.delta, pointer.phase};
    }
    return {};
}

// Refers to the live list, whose contents change at the next Latch or Reset; copy it to keep
// events longer.
const std::vector<PointerEvent>& Input::frameEvents() { return State().frame; }

// Assigns into the same static object, so references from gyro() and frameEvents() stay valid but
// show cleared values.
void Input::Reset() { State() = InputState(); }

} // namespace engine
