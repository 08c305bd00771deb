#pragma once

#include <memory>

namespace Game {

// Singleton created on first use with T's default constructor. Never cleared.
template <class T>
class LazySingleton {
public:
    virtual ~LazySingleton() = default;

    static T& Instance() {
        if (!instance_) {
            instance_ = std::make_unique<T>();
            instance_->OnSingletonCreated();
        }
        return *instance_;
    }

    virtual void OnSingletonCreated() {}

protected:
    LazySingleton() = default;

private:
    static inline std::unique_ptr<T> instance_;
};

} // namespace Game
