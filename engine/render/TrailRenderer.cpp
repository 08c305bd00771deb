#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

void TrailRenderer::LateUpdate() {
    const double now = Time::timeAsDouble();
    std::erase_if(points_, [&](const Point& point) { return now - point.born > time; });
    if (emitting) points_.push_back({transform()->position(), now});
}

} // namespace engine
