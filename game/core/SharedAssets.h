#pragma once

#include "engine/core/Object.h"
#include "game/core/types/AssetType.h"

#include <string>

namespace Game {

// Assets held by reference count while a user keeps them, as played sound clips are; the
// resource manager implements it and is the source while it lives.
class SharedAssets {
public:
    // The live source, or null.
    static SharedAssets* Get() { return current_; }
    // Loads the asset as T with one more reference; null when it is missing or without a source.
    template <class T>
    static T* Load(const std::string& path) {
        return current_ ? dynamic_cast<T*>(current_->LoadAsset(path, AssetType::Of<T>())) : nullptr;
    }
    // Gives one reference of the asset loaded as T back; nothing without a source.
    template <class T>
    static void Release(const std::string& path) {
        if (current_) current_->ReleaseAsset(path, AssetType::Of<T>());
    }

    SharedAssets(const SharedAssets&) = delete;
    SharedAssets& operator=(const SharedAssets&) = delete;

    // The asset loaded now as `type` with one more reference; null when it is missing.
    virtual engine::Object* LoadAsset(const std::string& path, const AssetType& type) = 0;
    // Gives one reference back, unloading the asset with its last one.
    virtual void ReleaseAsset(const std::string& path, const AssetType& type) = 0;

protected:
    SharedAssets() = default;
    virtual ~SharedAssets() {
        if (current_ == this) current_ = nullptr;
    }
    // Makes `source` the live source (null: none).
    static void Use(SharedAssets* source) { current_ = source; }

private:
    static inline SharedAssets* current_ = nullptr;
};

} // namespace Game
