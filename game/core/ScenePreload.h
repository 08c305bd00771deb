#pragma once

#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>

namespace Game {

// A scene logic's asset paths, loaded before its scene and given back with the logic. The content
// floor implements it; boot installs how a group is made.
class ScenePreload {
public:
    using Factory = std::unique_ptr<ScenePreload> (*)();

    // A new group of the installed kind; null while none is installed.
    static std::unique_ptr<ScenePreload> Make() { return factory_ ? factory_() : nullptr; }
    // Sets how later groups are made (null: none).
    static void Install(Factory factory) { factory_ = factory; }

    virtual ~ScenePreload() = default;

    // Adds a path; an empty or known path is ignored.
    virtual void Add(const std::string& path) = 0;
    // Starts the load of each path not yet loaded, one per frame end; the progress callback is not called.
    virtual engine::Routine LoadAll(std::function<void(float)> progress) = 0;
    // Gives every loaded handle back; the paths stay for a later LoadAll.
    virtual void ReleaseAll() = 0;

private:
    static inline Factory factory_ = nullptr;
};

} // namespace Game
