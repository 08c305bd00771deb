/*
 * Rebuilds a flat page as a row of vertical strips that bend round a cylinder at the fold line.
 * SetProgress stores the amount and marks the graphic dirty, whose rebuild leads to ModifyMesh;
 * that measures the page and asks Curl where each column edge lies and how it is lit.
 */
#include "game/build/PageCurl.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/VertexHelper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Game {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

engine::Color32 Shade(const engine::Color& colour, float light, float alpha = 1.0f) {
    return engine::Color32::From({colour.r * light, colour.g * light, colour.b * light, colour.a * alpha});
}

} // namespace

void PageCurl::SetProgress(float value) {
    progress = std::clamp(value, 0.0f, 1.0f);
    if (engine::ui::Graphic* page = graphic()) page->SetVerticesDirty();
}

// Where a point `x` of the flat page comes to lie, seen from above, and its colour: flat before
// the fold line, on the cylinder for half a turn beyond it, then flat again on its back.
PageCurl::Edge PageCurl::Curl(float x, float fold, float r, float spine) const {
    const float d = x - fold;
    if (d <= 0.0f) return {x, engine::Color32{255, 255, 255, 0}}; // still flat: the picture below shows
    // Past the half turn, which uses up pi * r of paper, the rest runs back to the left: with fold
    // 50 and r 10, a point at 100 has d 50 and lies at 50 - (50 - 31.4) = 31.4.
    float lying = fold - (d - kPi * r);
    engine::Color32 color = Shade(backColor, 1.0f);
    if (d <= kPi * r) {
        const float angle = d / r;
        lying = fold + r * std::sin(angle);
        const float light = 0.7f + 0.3f * std::abs(std::cos(angle));
        color = angle < kPi / 2.0f ? Shade(paperColor, light) : Shade(backColor, light);
    }
    if (lying < spine) return {spine, engine::Color32{255, 255, 255, 0}}; // turned past the spine
    return {lying, color};
}

void PageCurl::ModifyMesh(engine::ui::VertexHelper& mesh) {
    if (!IsActive() || progress <= 0.0f || mesh.currentVertCount() == 0 || columns < 1) return;
    std::vector<engine::ui::UIVertex> flat;
    mesh.GetUIVertexStream(flat);
    float left = flat.front().position.x, right = left, bottom = flat.front().position.y, top = bottom;
    for (const auto& vertex : flat) {
        left = std::min(left, vertex.position.x);
        right = std::max(right, vertex.position.x);
        bottom = std::min(bottom, vertex.position.y);
        top = std::max(top, vertex.position.y);
    }
    const float width = right - left;
    const float r = radius * width;
    // The extra pi * r lets the roll itself leave the page: at progress 1 the fold is pi * r left
    // of the spine, so even the left edge has made its half turn.
    const float fold = right - progress * (width + kPi * r);
    const engine::ui::UIVertex base = flat.front();
    mesh.Clear();
    Edge previous = Curl(left, fold, r, left);
    for (int column = 1; column <= columns; ++column) {
        const Edge next = Curl(left + width * static_cast<float>(column) / static_cast<float>(columns), fold, r, left);
        // Copying the first vertex keeps its other attributes; position and colour are set below.
        engine::ui::UIVertex corners[4] = {base, base, base, base};
        corners[0].position = {previous.x, bottom, 0.0f};
        corners[1].position = {previous.x, top, 0.0f};
        corners[2].position = {next.x, top, 0.0f};
        corners[3].position = {next.x, bottom, 0.0f};
        corners[0].color = corners[1].color = previous.color;
        corners[2].color = corners[3].color = next.color;
        mesh.AddQuad(corners);
        previous = next;
    }
}

} // namespace Game
