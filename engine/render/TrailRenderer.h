#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"

namespace engine {

// The trail its object leaves: while emitting, its world position is added once per frame
// (after LateUpdate, before drawing) when it moved at least `minVertexDistance`; points older
// than `time` seconds fall away. Drawn in the transparent queue as a camera-facing strip whose
// width and colour go from the start values at a new point to the end values at one `time` old.
class TrailRenderer : public Renderer {
public:
    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer& other)
        : Renderer(other), time(other.time), emitting(other.emitting), minVertexDistance(other.minVertexDistance),
          startWidth(other.startWidth), endWidth(other.endWidth), startColor(other.startColor),
          endColor(other.endColor) {}

    float time = 5.0f;
    bool emitting = true;
    float minVertexDistance = 0.0f;
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(points_.size()); }
    // Oldest first.
    Vector3 GetPosition(int index) const { return points_.at(static_cast<std::size_t>(index)).position; }
    // Removes every point of the trail.
    void Clear() { points_.clear(); }
    // A point's age as a share of `time`: 0 when just added, 1 when about to fall away.
    float AgeAlong(int index) const;

    Bounds bounds() const override;
    int defaultRenderQueue() const override { return RenderQueue::Transparent; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void SampleAll();
    void Sample();

    struct Point {
        Vector3 position;
        double born;
    };
    std::vector<Point> points_;
};

} // namespace engine
