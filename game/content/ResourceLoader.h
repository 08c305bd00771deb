#pragma once

#include "game/content/ResourceMgr.h"
#include "game/core/IModule.h"

namespace Game {

// The resource manager module: its constructor makes it the instance every caller reaches.
class ResourceLoader : public ResourceMgr, public IModule {
public:
    ResourceLoader() {
        instance_ = this;
        TrackedInstances::Use(this);
        SharedAssets::Use(this);
    }
    ~ResourceLoader() override {
        if (instance_ == this) instance_ = nullptr;
    }
    // Forgets the instance, then releases everything it holds.
    void ClearSingleton() override {
        instance_ = nullptr;
        TrackedInstances::Use(nullptr);
        SharedAssets::Use(nullptr);
        ReleaseAll();
    }
};

} // namespace Game
