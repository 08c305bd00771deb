#pragma once

#include "engine/core/Debug.h"
#include "game/core/pool/IPoolable.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

namespace Game {

// A stack of reusable plain objects, one pool per element type. Objects are owned by the
// pool's store for the whole run; callers borrow them between Get and Release.
template <class T>
class PlainObjectPool {
    static_assert(std::is_base_of_v<IPoolable, T>, "PlainObjectPool needs an IPoolable type");

public:
    static PlainObjectPool& Instance() {
        static PlainObjectPool pool;
        return pool;
    }

    // The most recently released object, or a new one.
    T* Get() {
        T* object;
        if (!stack_.empty()) {
            object = stack_.back();
            stack_.pop_back();
        } else {
            created_.push_back(std::make_unique<T>());
            object = created_.back().get();
            ++countAll_;
        }
        object->OnGet();
        return object;
    }

    // An object already waiting is refused, so it can never be handed out twice; none is
    // ignored, so Get never hands out none.
    void Release(T* object) {
        if (!object) return;
        if (std::find(stack_.begin(), stack_.end(), object) != stack_.end()) {
            engine::Debug::LogError("Try to release Obj that had been released!");
            return;
        }
        object->OnRelease();
        stack_.push_back(object);
    }

    int CountAll() const { return countAll_; }
    void SetCountAll(int count) { countAll_ = count; }
    int CountInactive() const { return static_cast<int>(stack_.size()); }
    int CountActive() const { return countAll_ - CountInactive(); }
    // Empties the waiting stack; the created count stays.
    void Clear() { stack_.clear(); }

private:
    std::vector<T*> stack_;
    std::vector<std::unique_ptr<T>> created_;
    int countAll_ = 0;
};

} // namespace Game
