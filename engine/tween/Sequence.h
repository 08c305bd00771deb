#pragma once

#include "engine/tween/Tween.h"

#include <vector>

namespace engine::tween {

// Tweens and callbacks on one timeline. A tween put into a sequence leaves the manager and
// is played by the sequence (its own delay and loops count; endless loops count as one).
// Each child reads its start values when the sequence reaches it. The sequence's ease is
// linear unless set.
class Sequence : public Tween {
public:
    Sequence();

    // After everything so far.
    Sequence& Append(const TweenPtr& tween);
    // At the start of the last appended or joined item.
    Sequence& Join(const TweenPtr& tween);
    Sequence& Insert(float atSeconds, const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atSeconds, Callback callback);

protected:
    void Apply(float eased, int loop) override;
    void Rewind() override;

private:
    struct Item {
        float at;
        TweenPtr tween;
        Callback callback;
    };
    void Add(Item item);
    static float LengthOf(const Tween& tween);

    std::vector<Item> items_;
    float appendAt_ = 0.0f;
    float lastStart_ = 0.0f;
    float shownTime_ = -1.0f;
};

using SequencePtr = std::shared_ptr<Sequence>;

} // namespace engine::tween
