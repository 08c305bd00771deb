#pragma once

namespace engine::tween {

// Shapes of the eased time of a tween.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

// The eased value of `t` (0..1); back eases overshoot with the usual 1.70158.
float Evaluate(Ease ease, float t);

} // namespace engine::tween
