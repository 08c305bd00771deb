#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <functional>
#include <utility>

namespace engine {

// One load of a package asset: done once the asset (or none) is there; released after use.
class AssetHandle {
public:
    explicit AssetHandle(std::function<void()> onRelease) : onRelease_(std::move(onRelease)) {}
    AssetHandle(const AssetHandle&) = delete;
    AssetHandle& operator=(const AssetHandle&) = delete;
    ~AssetHandle() { Release(); }

    bool IsDone() const { return done_; }
    // The asset; none while loading or when the location holds nothing of the type.
    Object* AssetObject() const { return done_ ? asset_.get() : nullptr; }
    // Ends the load with the asset (or none).
    void Complete(Object* asset) {
        asset_ = asset;
        done_ = true;
    }
    // Gives the asset back to its package (once); it may be unloaded when nothing holds it.
    void Release() {
        if (onRelease_) std::exchange(onRelease_, {})();
    }

private:
    std::function<void()> onRelease_;
    Ref<Object> asset_;
    bool done_ = false;
};

} // namespace engine
