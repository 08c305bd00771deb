/*
 * Keeps the registered tweens in one list and advances them once per update. Tweens added during
 * the update wait in a second list and join the first when the loop is over, and finished ones are
 * only marked in the loop and erased after it. The calls by target and the counts look at both
 * lists and skip tweens that are killed or belong to a sequence.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine::tween {

namespace {

// The first cache lines of an object, where a tween and a transform keep what an update reads.
void FetchLines(const void* object) {
    const char* at = static_cast<const char*>(object);
    for (int line = 0; line < 3; ++line) __builtin_prefetch(at + 64 * line);
}

// Tweens and their targets live apart: a tween twice the distance ahead, and the target and
// liveness handle of the one the distance ahead, are fetched early.
template <class List>
void FetchAhead(const List& tweens, std::size_t at) {
    // At index 0 this fetches tween 16 itself, then reads tween 8 for its target. Tween 8 was
    // fetched eight steps before its fields are read here, except near the start of the list.
    constexpr std::size_t kAhead = 8;
    if (at + 2 * kAhead < tweens.size()) FetchLines(tweens[at + 2 * kAhead].get());
    if (at + kAhead >= tweens.size()) return;
    const Tween& ahead = *tweens[at + kAhead];
    // The target may already be destroyed. Its address is only given to the prefetch, which is a
    // hint and does not fault on a bad address.
    if (const Object* target = ahead.target()) FetchLines(target);
    __builtin_prefetch(ahead.targetHandle());
}

} // namespace

// Registers on the first Add. The flag is never cleared, so the system and the reset hook are
// installed once, and the hook empties both lists on a reset.
void TweenManager::EnsureSystem() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Engine::AddSystem(FramePhase::AfterUpdate, "tweens", &TweenManager::Update, 0);
    Engine::AddResetHook([] {
        tweens_.clear();
        added_.clear();
    });
}

void TweenManager::Add(TweenPtr tween) {
    EnsureSystem();
    // The loop in Update checks the size on each pass, so a tween appended to tweens_ there would
    // be advanced in the frame it was created.
    if (updating_) {
        added_.push_back(std::move(tween));
    } else {
        tweens_.push_back(std::move(tween));
    }
}

void TweenManager::Update() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    updating_ = true;
    bool anyDone = false;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        FetchAhead(tweens_, i);
        Tween& tween = *tweens_[i];
        // A tween taken into a sequence is not advanced here; it just leaves the list.
        if (tween.inSequence_) {
            anyDone = true;
            continue;
        }
        if (tween.Advance(tween.unscaled_ ? unscaled : scaled)) {
            // Marks a completed tween as inactive so the erase below finds it. The flag is set
            // directly, so onKill is not raised.
            tween.killed_ = true;
            anyDone = true;
        }
    }
    updating_ = false;
    if (anyDone) {
        // Erasing after the loop keeps the indexes steady while callbacks run.
        std::erase_if(tweens_, [](const TweenPtr& tween) { return tween->killed_ || tween->inSequence_; });
    }
    if (!added_.empty()) {
        tweens_.insert(tweens_.end(), added_.begin(), added_.end());
        added_.clear();
    }
}

// Runs `action` on the live tweens bound to `target` and returns how many there were. Null gives
// 0, so tweens without a target are not matched by accident.
template <class F>
int TweenManager::ForTarget(const Object* target, F&& action) {
    if (!target) return 0;
    int count = 0;
    for (auto* list : {&tweens_, &added_}) {
        // By index up to the size on entry: a kill callback may append tweens (never removes any).
        const std::size_t size = list->size();
        for (std::size_t i = 0; i < size; ++i) {
            const Tween& candidate = *(*list)[i];
            if (candidate.killed_ || candidate.inSequence_ || candidate.targetKey_ != target) continue;
            const TweenPtr tween = (*list)[i]; // kept alive through its callbacks
            action(*tween);
            ++count;
        }
    }
    return count;
}

int TweenManager::Kill(const Object* target, bool complete) {
    return ForTarget(target, [complete](Tween& tween) { tween.Kill(complete); });
}

int TweenManager::Pause(const Object* target) {
    return ForTarget(target, [](Tween& tween) { tween.Pause(); });
}

int TweenManager::Play(const Object* target) {
    return ForTarget(target, [](Tween& tween) { tween.Play(); });
}

// Counts matches with an action that does nothing; paused tweens count as well.
bool TweenManager::IsTweening(const Object* target) {
    return ForTarget(target, [](Tween&) {}) > 0;
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    // Kill callbacks may add tweens and make tweens_ reallocate. The copy keeps the iteration
    // valid and the tweens alive meanwhile.
    const std::vector<TweenPtr> snapshot = tweens_;
    for (const TweenPtr& tween : snapshot) {
        if (tween->killed_ || tween->inSequence_) continue;
        tween->Kill(complete);
        ++count;
    }
    for (const TweenPtr& tween : added_) {
        if (!tween->killed_) {
            tween->Kill(complete);
            ++count;
        }
    }
    return count;
}

// Killed tweens can stay listed until a later update erases them, so they are left out.
int TweenManager::Count() {
    int count = 0;
    for (auto* list : {&tweens_, &added_}) {
        count += static_cast<int>(std::count_if(
            list->begin(), list->end(), [](const TweenPtr& tween) { return !tween->killed_ && !tween->inSequence_; }));
    }
    return count;
}

} // namespace engine::tween
