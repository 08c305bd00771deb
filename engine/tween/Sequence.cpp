/*
 * Places child tweens and callbacks on a shared timeline and seeks them from the sequence's own
 * time. Adding items moves the append cursor and stretches the duration; Apply then compares the
 * new time with shownTime_ to tell forward play from a jump back.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

namespace engine::tween {

Sequence::Sequence() : Tween(0.0f) { SetEase(Ease::Linear); }

float Sequence::LengthOf(const Tween& tween) {
    const int loops = tween.Loops() < 0 ? 1 : tween.Loops();
    return tween.Delay() + tween.Duration() * static_cast<float>(loops);
}

void Sequence::Add(Item item) {
    const float end = item.at + (item.tween ? LengthOf(*item.tween) : 0.0f);
    if (item.tween) item.tween->inSequence_ = true;
    items_.push_back(std::move(item));
    SetDuration(std::max(Duration(), end));
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    // Saved before the cursor moves, so Join can start alongside. Appending 2 s and joining 3 s
    // puts the next append at 3 s.
    lastStart_ = appendAt_;
    Add({appendAt_, tween, nullptr});
    appendAt_ += LengthOf(*tween);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    Add({lastStart_, tween, nullptr});
    appendAt_ = std::max(appendAt_, lastStart_ + LengthOf(*tween));
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenPtr& tween) {
    // Leaves the append cursor alone, so a later Append may overlap this item.
    Add({atSeconds, tween, nullptr});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    appendAt_ += seconds;
    SetDuration(std::max(Duration(), appendAt_));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    Add({appendAt_, nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, Callback callback) {
    Add({atSeconds, nullptr, std::move(callback)});
    return *this;
}

void Sequence::Apply(float eased, int) {
    const float time = eased * Duration();
    if (time < shownTime_) {
        // Going back (a new loop or a yoyo leg): rewind the children that lie ahead.
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            if (it->tween && it->at + LengthOf(*it->tween) > time) it->tween->Seek(std::max(0.0f, time - it->at));
        }
        // A restarted loop plays its callbacks again; a yoyo leg going back does not.
        if (loopType() != LoopType::Yoyo || time <= 0.0f) shownTime_ = -1.0f;
    }
    const float previous = shownTime_;
    for (Item& item : items_) {
        // A callback or child may end the sequence, so this is checked before each item.
        if (!IsActive()) return;
        if (item.callback) {
            // Open at the start and closed at the end: going from 0.9 to 1.1 fires a callback at
            // 1.0, and the next step from 1.1 does not.
            if (previous < item.at && item.at <= time) item.callback();
        } else if (item.at <= time) {
            item.tween->Seek(time - item.at);
        }
    }
    shownTime_ = time;
}

void Sequence::Rewind() {
    Tween::Rewind();
    for (Item& item : items_) {
        if (item.tween) item.tween->Rewind();
    }
    shownTime_ = -1.0f;
}

} // namespace engine::tween
