/*
 * Maps the time fraction of a tween to an eased fraction. The base curves are written in their
 * "in" form, and Evaluate derives the "out" and "in-out" forms by passing them to Out and InOut.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;

// Runs the curve at double speed and half height, then its mirror image. With Quad, 0.25 gives
// 0.125 and 0.75 gives 0.875.
float InOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(t * 2.0f) / 2.0f : 1.0f - in((1.0f - t) * 2.0f) / 2.0f;
}
float Out(float t, float (*in)(float)) { return 1.0f - in(1.0f - t); }

float Sine(float t) { return 1.0f - std::cos(t * kHalfPi); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
// The power is still about 0.001 at t = 0, so the start is set to exactly 0.
float Expo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }
// Negative until t is about 0.63, which is the pull back before the move; it reaches 1 at t = 1.
float Back(float t) { return t * t * ((kBack + 1.0f) * t - kBack); }

} // namespace

float Evaluate(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return Sine(t);
    case Ease::OutSine:
        return Out(t, Sine);
    case Ease::InOutSine:
        return InOut(t, Sine);
    case Ease::InQuad:
        return Quad(t);
    case Ease::OutQuad:
        return Out(t, Quad);
    case Ease::InOutQuad:
        return InOut(t, Quad);
    case Ease::InCubic:
        return Cubic(t);
    case Ease::OutCubic:
        return Out(t, Cubic);
    case Ease::InOutCubic:
        return InOut(t, Cubic);
    case Ease::InQuart:
        return Quart(t);
    case Ease::OutQuart:
        return Out(t, Quart);
    case Ease::InOutQuart:
        return InOut(t, Quart);
    case Ease::InExpo:
        return Expo(t);
    case Ease::OutExpo:
        return t >= 1.0f ? 1.0f : Out(t, Expo);
    case Ease::InOutExpo:
        return t <= 0.0f ? 0.0f : t >= 1.0f ? 1.0f : InOut(t, Expo);
    case Ease::InBack:
        return Back(t);
    case Ease::OutBack:
        return Out(t, Back);
    case Ease::InOutBack:
        return InOut(t, Back);
    }
    // Reached for a value outside the enumerators, which then acts as linear.
    return t;
}

} // namespace engine::tween
