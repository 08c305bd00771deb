#pragma once

#include "engine/core/Object.h"
#include "game/core/types/AssetType.h"

#include <functional>
#include <string>

namespace Game {

// Loads of an asset for one use, as texts, word lists and images are read; the loader cache
// implements it and is the source while it lives.
class AssetLoads {
public:
    // The live source, or null.
    static AssetLoads* Get() { return current_; }
    // Hands the asset (none when missing or without a source) to `use`, then releases the load.
    template <class T, class Use>
    static void LoadOnce(const std::string& path, Use&& use) {
        AssetLoads* loads = Get();
        if (!loads) {
            use(static_cast<T*>(nullptr));
            return;
        }
        loads->UseOnce(path, AssetType::Of<T>(), [&use](engine::Object* asset) { use(dynamic_cast<T*>(asset)); });
    }

    AssetLoads(const AssetLoads&) = delete;
    AssetLoads& operator=(const AssetLoads&) = delete;

    // Hands the asset loaded as `type` (none when missing) to `use`, then releases the load.
    virtual void UseOnce(const std::string& path, const AssetType& type,
                         const std::function<void(engine::Object*)>& use) = 0;

protected:
    AssetLoads() { current_ = this; }
    virtual ~AssetLoads() {
        if (current_ == this) current_ = nullptr;
    }
    // Makes `source` the live source (null: none).
    static void Use(AssetLoads* source) { current_ = source; }

private:
    static inline AssetLoads* current_ = nullptr;
};

} // namespace Game
