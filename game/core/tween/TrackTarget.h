#pragma once

#include "engine/core/Transform.h"

namespace Game::Tool {

// Reads and writes a transform's position or Euler angles, local or world.
struct TrackTarget {
    static engine::Vector3 Position(const engine::Transform& t, bool local) {
        return local ? t.localPosition() : t.position();
    }
    static void SetPosition(engine::Transform& t, bool local, const engine::Vector3& p) {
        local ? t.SetLocalPosition(p) : t.SetPosition(p);
    }
    static engine::Vector3 Euler(const engine::Transform& t, bool local) {
        return local ? t.localEulerAngles() : t.eulerAngles();
    }
    static void SetEuler(engine::Transform& t, bool local, const engine::Vector3& e) {
        local ? t.SetLocalEulerAngles(e) : t.SetEulerAngles(e);
    }
};

} // namespace Game::Tool
