/*
 * Answers questions about the screen by combining two sources: the object-id picture, drawn on
 * demand and kept for the frame, and the event system's hit test, asked afresh each time. Ids in
 * the picture start at 1 and refer to picture.objects[id - 1]; 0 means that no object is drawn.
 * The two searches gather candidate points, sort them by distance from a centre and return the
 * first that passes the hit test. A scene changed within a frame needs Invalidate before the
 * picture is asked again.
 */
#include "engine/testing/ScreenProbe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectGeometry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

namespace engine::testing {

namespace {

// Points tried on a UI element's rect: a grid of this many a side.
constexpr int kRectGrid = 15;

// Pixel (3, 4) gives (3.5, 4.5), which the floor in At maps back to the same pixel.
Vector2 PixelCentre(const Vector2Int& pixel) {
    return {static_cast<float>(pixel.x) + 0.5f, static_cast<float>(pixel.y) + 0.5f};
}

// Squared distances sort the same way as distances. The stable sort leaves equally near points in
// the order they were gathered, so results are repeatable.
void SortNearest(std::vector<Vector2>& points, const Vector2& centre) {
    std::stable_sort(points.begin(), points.end(), [&](const Vector2& a, const Vector2& b) {
        const Vector2 da = a - centre, db = b - centre;
        return da.x * da.x + da.y * da.y < db.x * db.x + db.y * db.y;
    });
}

// The upper bounds are excluded: at a width of 800, x 799.5 is on screen and 800 is not.
bool OnScreen(const Vector2& point) {
    return point.x >= 0.0f && point.y >= 0.0f && point.x < static_cast<float>(Screen::width()) &&
           point.y < static_cast<float>(Screen::height());
}

} // namespace

std::unique_ptr<ScreenProbe> ScreenProbe::Create(std::string* error) {
    auto pass = gl::GlObjectIdPass::CreateOffscreen(error);
    if (!pass) return nullptr;
    return std::make_unique<ScreenProbe>(std::move(pass));
}

ScreenProbe::ScreenProbe(std::unique_ptr<gl::GlObjectIdPass> pass) : pass_(std::move(pass)) {}

// Redraws when the frame count or the screen size has changed. The reference is to picture_, so
// its contents change at the next redraw.
const gl::ObjectIdPicture& ScreenProbe::Picture() {
    const Vector2Int size{Screen::width(), Screen::height()};
    if (pictureFrame_ != Time::frameCount() || pictureSize_ != size) {
        picture_ = pass_->Draw();
        pictureFrame_ = Time::frameCount();
        pictureSize_ = size;
    }
    return picture_;
}

ProbeSample ScreenProbe::At(const Vector2& point) {
    const gl::ObjectIdPicture& picture = Picture();
    ProbeSample sample;
    sample.point = point;
    const ui::PointerHit hit = ui::EventSystem::current().HitAt(point);
    sample.pointerTarget = hit.object;
    sample.overUI = hit.overUI;
    // Floor, not a plain cast: x -0.5 becomes -1, while a cast would give 0 and read the first
    // column for a point off the screen.
    sample.drawn = picture.At({static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y))});
    return sample;
}

std::optional<Vector2> ScreenProbe::FindPointerTarget(const GameObject& element) {
    if (!element.activeInHierarchy() || !element.transform()->isRect()) return std::nullopt;
    const auto& rect = *static_cast<const RectTransform*>(element.transform());
    const Rect area = ui::RectGeometry::ScreenRect(rect);
    const Vector2 centre = ui::RectGeometry::ScreenCenter(rect);
    // The centre comes first, then a grid of cell centres over the screen rect: for x 0 and width
    // 150 the columns lie at 5, 15 and so on to 145. A free spot smaller than the grid spacing can
    // be missed.
    std::vector<Vector2> points{centre};
    for (int row = 0; row < kRectGrid; ++row)
        for (int column = 0; column < kRectGrid; ++column)
            points.emplace_back(area.x + area.width * (static_cast<float>(column) + 0.5f) / kRectGrid,
                                area.y + area.height * (static_cast<float>(row) + 0.5f) / kRectGrid);
    SortNearest(points, centre);
    for (const Vector2& point : points)
        if (OnScreen(point) && IsWithin(ui::EventSystem::current().HitAt(point).object, element)) return point;
    return std::nullopt;
}

std::optional<Vector2> ScreenProbe::FindDrawn(const Match& match, int margin) {
    const gl::ObjectIdPicture& picture = Picture();
    // Indexed by id, with slot 0 left false for pixels without an object. `match` runs once per
    // object here instead of once per pixel, and a reference that no longer leads to an object is
    // never accepted.
    std::vector<bool> accepted(picture.objects.size() + 1, false);
    for (std::size_t id = 1; id <= picture.objects.size(); ++id) {
        const GameObject* object = picture.objects[id - 1].get();
        accepted[id] = object && match(*object);
    }
    std::vector<Vector2> points;
    Vector2 sum(0.0f);
    for (int y = 0; y < picture.size.y; ++y)
        for (int x = 0; x < picture.size.x; ++x) {
            const std::uint32_t id = picture.IdAt({x, y});
            if (!accepted[id]) continue;
            // Only the four pixels `margin` away are compared, not those between: for (10, 10) and
            // margin 3 these are (7, 10), (13, 10), (10, 7) and (10, 13). This keeps the point off
            // the object's edges.
            const bool inside = picture.IdAt({x - margin, y}) == id && picture.IdAt({x + margin, y}) == id &&
                                picture.IdAt({x, y - margin}) == id && picture.IdAt({x, y + margin}) == id;
            if (!inside) continue;
            points.push_back(PixelCentre({x, y}));
            sum += points.back();
        }
    if (points.empty()) return std::nullopt;
    // The average can fall outside the drawn shape, as with a ring, so it only orders the points
    // and is not returned itself. The empty case has returned above, which keeps the division
    // valid.
    SortNearest(points, sum / static_cast<float>(points.size()));
    // The hit test runs last, and only until the first point free of UI.
    for (const Vector2& point : points)
        if (!ui::EventSystem::current().HitAt(point).overUI) return point;
    return std::nullopt;
}

std::optional<Vector2> ScreenProbe::FindDrawn(const GameObject& target, int margin) {
    return FindDrawn([&](const GameObject& object) { return IsWithin(&object, target); }, margin);
}

// Climbs the parents from `object`, itself included; a null object is within nothing.
bool ScreenProbe::IsWithin(const GameObject* object, const GameObject& ancestor) {
    for (const Transform* at = object ? object->transform() : nullptr; at; at = at->parent())
        if (at->gameObject() == &ancestor) return true;
    return false;
}

std::string ScreenProbe::PathOf(const GameObject* object) {
    if (!object) return "nothing";
    std::string path = object->name;
    for (const Transform* at = object->transform()->parent(); at; at = at->parent())
        path = at->gameObject()->name + "/" + path;
    return path;
}

std::string ScreenProbe::Describe(const ProbeSample& sample) {
    std::ostringstream text;
    text << "pointer hits " << (sample.overUI ? "UI " : "") << PathOf(sample.pointerTarget.get())
         << ", drawn: " << PathOf(sample.drawn.get()) << " at (" << sample.point.x << ", " << sample.point.y << ")";
    return text.str();
}

long ScreenProbe::DrawnPixels(const GameObject& target) {
    const gl::ObjectIdPicture& picture = Picture();
    // Worked out once per object, so counting the pixels needs only a lookup by id - 1.
    std::vector<bool> within(picture.objects.size());
    for (std::size_t i = 0; i < picture.objects.size(); ++i) within[i] = IsWithin(picture.objects[i].get(), target);
    return std::count_if(picture.ids.begin(), picture.ids.end(),
                         [&](std::uint32_t id) { return id != 0 && within[id - 1]; });
}

std::string ScreenProbe::DrawnSummary(std::size_t most) {
    const gl::ObjectIdPicture& picture = Picture();
    std::map<std::uint32_t, long> pixels;
    for (std::uint32_t id : picture.ids)
        if (id != 0) ++pixels[id];
    std::vector<std::pair<long, std::uint32_t>> ranked;
    for (const auto& [id, count] : pixels) ranked.emplace_back(count, id);
    // The map yields ids in rising order and the sort is stable, so objects covering equally many
    // pixels stay in id order and the text is repeatable.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::ostringstream text;
    for (std::size_t i = 0; i < ranked.size() && i < most; ++i)
        text << "  " << PathOf(picture.objects[ranked[i].second - 1].get()) << ": " << ranked[i].first << " px\n";
    return text.str();
}

} // namespace engine::testing
