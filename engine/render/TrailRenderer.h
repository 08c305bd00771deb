#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

#include <vector>

namespace engine {

// The trail its object leaves: while emitting, its world position is added once per frame
// (after the updates); points older than `time` seconds fall away.
class TrailRenderer : public MonoBehaviour {
public:
    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer& other) : MonoBehaviour(other), time(other.time), emitting(other.emitting) {}

    float time = 5.0f;
    bool emitting = true;

    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const { return points_.at(static_cast<std::size_t>(index)).position; }
    // Removes every point of the trail.
    void Clear() { points_.clear(); }

    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        double born;
    };
    std::vector<Point> points_;
};

} // namespace engine
