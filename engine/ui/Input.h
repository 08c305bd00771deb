#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase {
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled
};

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// One pointer transition: the mouse's primary button (id -1) or a finger (id 0..).
struct PointerEvent {
    int pointerId = -1;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0.0f};
};

// Keyboard keys the game reads.
enum class KeyCode {
    None,
    Space,
    Escape,
    Return,
    Backspace,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    A,
    D,
    P,
    R,
    S,
    W
};

// The device's gyroscope as the game reads it; fed by the platform (or a test) where one exists.
struct Gyroscope {
    bool enabled = false;
    Vector3 rotationRate{0.0f}; // radians per second about the device's axes
    Quaternion attitude{1.0f, 0.0f, 0.0f, 0.0f};
};

// Mouse and touch as one model of pointers. The window (or a test) feeds pointer
// transitions at any time; at the input step of each frame they become the frame's
// events, in order, and the per-frame queries answer from them. The primary mouse
// button also answers for the first finger, as on a touch device. The other mouse
// buttons (1 right, 2 middle), the wheel and keys are fed the same way; the axes
// "Mouse X" and "Mouse Y" are the primary pointer's movement this frame and
// "Mouse ScrollWheel" the wheel's turn, each in units of kAxisPerPixel / kAxisPerNotch.
class Input {
public:
    static void PointerDown(int pointerId, const Vector2& position);
    static void PointerMove(int pointerId, const Vector2& position);
    static void PointerUp(int pointerId, const Vector2& position);
    static void PointerCancel(int pointerId);
    // Buttons 1 and 2 of the mouse (button 0 is pointer -1); the mouse pointer moves there too.
    static void MouseButtonDown(int button, const Vector2& position);
    static void MouseButtonUp(int button, const Vector2& position);
    // Adds wheel notches (positive: away from the user) to this frame's turn.
    static void MouseWheel(float notches);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);

    static constexpr float kAxisPerPixel = 0.1f;
    static constexpr float kAxisPerNotch = 0.1f;

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Whether the device has a gyroscope (none on a desktop), and its state.
    static bool gyroSupported();
    static void SetGyroSupported(bool supported);
    static Gyroscope& gyro();
    // "Mouse X", "Mouse Y", "Mouse ScrollWheel"; 0 for any other name.
    static float GetAxis(std::string_view name);

    // This frame's transitions in the order they were fed.
    static const std::vector<PointerEvent>& frameEvents();
    // Takes the fed transitions as this frame's; run by the engine's input step.
    static void Latch();
    static void Reset();
};

} // namespace engine
