#pragma once

#include "game/content/ResourceMgr.h"
#include "game/core/IModule.h"

namespace Game {

// The resource manager instance every caller reaches through ResourceMgr::Instance.
class ResourceLoader : public ResourceMgr, public IModule {
public:
    ResourceLoader() { instance_ = this; }
    ~ResourceLoader() override {
        if (instance_ == this)
            instance_ = nullptr;
    }
    void ClearSingleton() override { instance_ = nullptr; }
};

} // namespace Game
