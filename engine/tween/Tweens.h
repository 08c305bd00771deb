#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/ValueTween.h"

#include <memory>

namespace engine::tween {

// Registers a new tween with the manager and returns it.
template <class T, class... Args>
std::shared_ptr<T> Start(Args&&... args) {
    auto tween = std::allocate_shared<T>(TweenAllocator<T>(), std::forward<Args>(args)...);
    TweenManager::Add(tween);
    return tween;
}

// A tween of any value through a getter and a setter (float, Vector2, Vector3, Color).
template <class T>
std::shared_ptr<ValueTween<T>> To(typename ValueTween<T>::Getter getter, typename ValueTween<T>::Setter setter,
                                  const T& end, float duration) {
    return Start<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
}

// An empty sequence, registered with the manager.
inline SequencePtr MakeSequence() { return Start<Sequence>(); }

inline int Kill(const Object* target, bool complete = false) { return TweenManager::Kill(target, complete); }
inline int Pause(const Object* target) { return TweenManager::Pause(target); }
inline int Play(const Object* target) { return TweenManager::Play(target); }

} // namespace engine::tween
