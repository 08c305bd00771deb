#pragma once

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace engine::tween {

enum class PathType {
    Linear,
    CatmullRom
};

// Moves a point along a path that starts where the point is when the delay is over and
// runs through the waypoints, at constant speed along the path's length (then eased).
class PathTween : public Tween {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;

    // `resolution`: straight pieces per Catmull-Rom segment.
    PathTween(Getter getter, Setter setter, std::vector<Vector3> waypoints, float duration, PathType type,
              int resolution = 10);

    // The point at fraction `t` (0..1) of the path's length; valid once started.
    Vector3 PointAt(float t) const;

protected:
    void Startup() override;
    void Apply(float eased, int loop) override;

private:
    void Sample(const std::vector<Vector3>& points);

    Getter getter_;
    Setter setter_;
    std::vector<Vector3> waypoints_;
    PathType type_;
    int resolution_;
    std::vector<Vector3> samples_;
    std::vector<float> lengths_; // path length up to each sample
};

} // namespace engine::tween
