#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

#include <functional>

namespace engine::tween {

// Tweens a value read by a getter and written by a setter, from the value read when the
// delay is over to `end` (or to start + `end` when relative).
template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), setter_(std::move(setter)), end_(end), getter_(std::move(getter)), endInput_(end) {}

    ValueTween& SetRelative(bool relative = true) {
        relative_ = relative;
        return *this;
    }
    // Rounds every written value to whole numbers.
    ValueTween& SetSnapping(bool snapping = true) {
        snapping_ = snapping;
        return *this;
    }
    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    void Startup() override {
        start_ = getter_();
        end_ = relative_ ? V::Add(start_, endInput_) : endInput_;
    }
    void Apply(float eased, int loop) override {
        const T change = V::Sub(end_, start_);
        T value = V::Add(start_, V::Scale(change, eased + static_cast<float>(loop)));
        if (snapping_) value = V::Snap(value);
        setter_(value);
    }

private:
    using V = TweenValue<T>;
    // What each frame reads first, beside the tween's own state; what the start reads after.
    Setter setter_;
    T start_{};
    T end_;
    bool snapping_ = false;
    bool relative_ = false;
    Getter getter_;
    T endInput_;
};

} // namespace engine::tween
