/*
 * Gives value tweens one set of operations for their value types. The general version relies on
 * the type's operators and glm; float and Color have their own versions.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <cmath>

namespace engine::tween {

// Arithmetic a value tween needs of its value type: sum, difference, scaling and rounding.
template <class T>
struct TweenValue {
    static T Add(const T& a, const T& b) { return a + b; }
    static T Sub(const T& a, const T& b) { return a - b; }
    static T Scale(const T& a, float s) { return a * s; }
    static T Snap(const T& a) { return glm::round(a); }
};

template <>
struct TweenValue<float> {
    static float Add(float a, float b) { return a + b; }
    static float Sub(float a, float b) { return a - b; }
    static float Scale(float a, float s) { return a * s; }
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    static float Snap(float a) { return std::round(a); }
};

// Channels are not clamped, so a difference can be negative: red 0.25 minus 0.75 gives -0.5.
template <>
struct TweenValue<Color> {
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Scale(const Color& a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
    // Left as is, since rounding would turn channels between 0 and 1 into plain 0 or 1.
    static Color Snap(const Color& a) { return a; }
};

} // namespace engine::tween
