#pragma once

#include "engine/core/Debug.h"
#include "game/core/IModule.h"
#include "game/core/TypeName.h"

namespace Game {

// Base of feature modules: one static instance per module type T. A newer
// object of the same type replaces the older one (after logging the repeat).
template <class T>
class Singleton : public IModule {
public:
    static T* Instance() { return static_cast<T*>(instance_); }

    void ClearSingleton() override { instance_ = nullptr; }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() {
        if (instance_ != nullptr) engine::Debug::LogError(TypeName::Full<T>() + " repeat s_singleton error!");
        instance_ = this;
    }
    // A destroyed module never stays reachable through Instance.
    ~Singleton() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    // Kept as the base type: the derived part is not alive during construction.
    static inline Singleton* instance_ = nullptr;
};

} // namespace Game
