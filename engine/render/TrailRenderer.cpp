/*
 * Records where the objects of enabled trails have been. Enabling a trail adds it to a shared
 * registry, which one engine system walks in the render phase; each trail first drops its expired
 * points and then may append its current position, so the points stay in order of age.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

namespace {
RenderRegistry<TrailRenderer>& Trails() {
    static RenderRegistry<TrailRenderer> trails;
    return trails;
}
} // namespace

void TrailRenderer::OnEnable() {
    // Shared by all trails, so the sampling system is added once however many are enabled.
    static bool systemAdded = false;
    if (!systemAdded) {
        systemAdded = true;
        Engine::AddSystem(FramePhase::Render, "trails", &TrailRenderer::SampleAll, -10);
    }
    Renderer::OnEnable();
    Trails().Add(this);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Trails().Remove(this);
}

void TrailRenderer::SampleAll() {
    for (TrailRenderer* trail : Trails().Live()) trail->Sample();
}

void TrailRenderer::Sample() {
    const double now = Time::timeAsDouble();
    // Runs before the emitting test, so a trail that stopped emitting still fades out.
    std::erase_if(points_, [&](const Point& point) { return now - point.born > time; });
    if (!emitting) return;
    const Vector3 position = transform()->position();
    // Measured from the last kept point, so slow movement adds up until it reaches the distance.
    if (!points_.empty() && minVertexDistance > 0.0f &&
        glm::distance(points_.back().position, position) < minVertexDistance)
        return;
    points_.push_back({position, now});
}

float TrailRenderer::AgeAlong(int index) const {
    if (time <= 0.0f || points_.empty()) return 0.0f;
    const double age = Time::timeAsDouble() - points_.at(static_cast<std::size_t>(index)).born;
    return std::clamp(static_cast<float>(age / time), 0.0f, 1.0f);
}

// Never culled; the newest point orders it among the transparent items.
Bounds TrailRenderer::bounds() const { return {transform()->position(), Vector3(0.0f)}; }

} // namespace engine
