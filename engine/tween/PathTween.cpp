/*
 * Turns the waypoints into a chain of straight pieces with running lengths, then looks points up
 * by distance travelled. Startup has to fill samples_ and lengths_ before Apply or PointAt can
 * give a path position; the two vectors stay parallel.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>

namespace engine::tween {
namespace {

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 shape the bend, so neighbouring segments meet.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

} // namespace

PathTween::PathTween(Getter getter, Setter setter, std::vector<Vector3> waypoints, float duration, PathType type,
                     int resolution)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), waypoints_(std::move(waypoints)),
      type_(type), resolution_(std::max(1, resolution)) {}

void PathTween::Startup() {
    std::vector<Vector3> points;
    points.reserve(waypoints_.size() + 1);
    points.push_back(getter_());
    points.insert(points.end(), waypoints_.begin(), waypoints_.end());
    Sample(points);
}

void PathTween::Sample(const std::vector<Vector3>& points) {
    samples_.clear();
    if (type_ == PathType::Linear || points.size() < 2) {
        samples_ = points;
    } else {
        // Indices beyond either end repeat the end point, which supplies the missing outer
        // neighbours of the first and last segment.
        const auto at = [&points](std::ptrdiff_t i) {
            return points[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, std::ssize(points) - 1))];
        };
        samples_.push_back(points.front());
        for (std::ptrdiff_t i = 0; i + 1 < std::ssize(points); ++i) {
            // Starts at 1 because the previous segment already added the shared point: 3 points at
            // resolution 10 give 21 samples.
            for (int step = 1; step <= resolution_; ++step) {
                const float t = static_cast<float>(step) / static_cast<float>(resolution_);
                samples_.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t));
            }
        }
    }
    lengths_.assign(samples_.size(), 0.0f);
    for (std::size_t i = 1; i < samples_.size(); ++i) {
        lengths_[i] = lengths_[i - 1] + glm::length(samples_[i] - samples_[i - 1]);
    }
}

Vector3 PathTween::PointAt(float t) const {
    if (samples_.empty()) return Vector3(0.0f);
    if (samples_.size() == 1 || lengths_.back() <= 0.0f) return t <= 0.0f ? samples_.front() : samples_.back();
    // Clamping holds the point at the path's ends when an ease overshoots.
    const float distance = std::clamp(t, 0.0f, 1.0f) * lengths_.back();
    // For lengths 0, 3, 7 and t = 0.5, the distance 3.5 finds index 2 and f = 0.5 / 4 = 0.125. The
    // first length is 0 and cannot exceed the distance, so i - 1 is valid.
    auto upper = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    if (upper == lengths_.end()) return samples_.back();
    const std::size_t i = static_cast<std::size_t>(upper - lengths_.begin());
    const float piece = lengths_[i] - lengths_[i - 1];
    const float f = piece > 0.0f ? (distance - lengths_[i - 1]) / piece : 0.0f;
    return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * f;
}

void PathTween::Apply(float eased, int loop) {
    if (samples_.empty()) return;
    // Moves later loops on by the path's start-to-end offset, so that they continue where the one
    // before ended.
    const Vector3 shift = (samples_.back() - samples_.front()) * static_cast<float>(loop);
    setter_(PointAt(eased) + shift);
}

} // namespace engine::tween
