#pragma once

#include "engine/core/Object.h"
#include "game/core/PlaceholderCalls.h"

#include <string>

namespace Game {

// Stand-in for the resource manager until its subsystem is built: loads nothing.
class ResourceMgr {
public:
    virtual ~ResourceMgr() = default;

    static ResourceMgr* Instance() { return instance_; }

    engine::Object* LoadAsset(const std::string& path) { return nullptr; }
    void ReleaseAll() { PlaceholderCalls::Record("ResourceMgr.ReleaseAll"); }

protected:
    static inline ResourceMgr* instance_ = nullptr;
};

} // namespace Game
