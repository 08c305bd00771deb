#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace engine {
class Transform;
} // namespace engine

namespace Game {

// Copies of asset templates that stay tracked until destroyed, as windows and effects make and drop
// them; the resource manager implements it and is the source while it lives.
class TrackedInstances {
public:
    // The live source, or null.
    static TrackedInstances* Get() { return current_; }
    // Destroys a copy at the end of the frame through the source; a plain destroy without one.
    static void Destroy(engine::GameObject* object) {
        if (current_)
            current_->DestroyInstance(object, false);
        else if (object)
            engine::Object::Destroy(object);
    }

    TrackedInstances(const TrackedInstances&) = delete;
    TrackedInstances& operator=(const TrackedInstances&) = delete;

    // A tracked copy of the template at `path` under `parent`, or none (with a warning) when it is missing.
    virtual engine::GameObject* InstantiateUnder(const std::string& path, engine::Transform* parent) = 0;
    // Destroys the copy (now or at the end of the frame) and drops its record; true when it was tracked.
    virtual bool DestroyInstance(engine::GameObject* object, bool immediate = false) = 0;

protected:
    TrackedInstances() = default;
    virtual ~TrackedInstances() {
        if (current_ == this) current_ = nullptr;
    }
    // Makes `source` the live source (null: none).
    static void Use(TrackedInstances* source) { current_ = source; }

private:
    static inline TrackedInstances* current_ = nullptr;
};

} // namespace Game
