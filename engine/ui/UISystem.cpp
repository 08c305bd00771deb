/*
 * Keeps the list of canvases and derives layout, draw order and hit testing from it. The first
 * registered canvas hooks event processing into the input phase and layout into the render phase.
 * DrawOrder flattens the sorted layers into one list from back to front, reused until the
 * hierarchy or a canvas's sorting changes, and raycasts walk it from the end. The registry holds
 * plain pointers, so a canvas has to be unregistered before it is destroyed.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {
namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Graphics of one sorting layer, depth first; nested sorting canvases are their own layers.
void CollectGraphics(Transform& node, const Canvas& layer, std::vector<Graphic*>& out) {
    GameObject* object = node.gameObject();
    // An inactive object hides its whole subtree, whereas a disabled graphic below is left out
    // alone and its children are still visited.
    if (!object->activeInHierarchy()) return;
    auto* canvas = object->GetComponent<Canvas>();
    // Stops at another layer, whose graphics SortedLayers brings in separately; going on would
    // list them twice. The layer's own canvas must pass, as the walk starts there.
    if (canvas && canvas != &layer && canvas->enabled() && canvas->isSortingLayer()) return;
    for (auto* graphic : object->GetComponents<Graphic>())
        if (graphic->enabled()) out.push_back(graphic);
    // Children follow their parent's graphics, so they draw over it and are hit before it.
    for (Transform* child : node.children()) CollectGraphics(*child, layer, out);
}

// Layers sorted by order; nested layers above their root's when the order ties.
std::vector<Canvas*> SortedLayers() {
    std::vector<Canvas*> layers;
    for (Canvas* canvas : Registry())
        if (canvas->isActiveAndEnabled() && canvas->isSortingLayer()) layers.push_back(canvas);
    std::stable_sort(layers.begin(), layers.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        bool aNested = !a->isRootCanvas(), bNested = !b->isRootCanvas();
        // On equal order, a goes first exactly when b is the nested one. Layers of the same kind
        // fall through to the serial, where the lower one is drawn first.
        if (aNested != bNested) return bNested;
        return a->enableSerial() < b->enableSerial();
    });
    return layers;
}

// What the draw order of a canvas depends on beyond the hierarchy.
struct Sorting {
    // Compared by identity, so a different canvas in the same registry position counts as a
    // change.
    const Canvas* canvas;
    int sortingOrder;
    bool overrideSorting;
    bool operator==(const Sorting&) const = default;
};

Sorting SortingOf(const Canvas& canvas) { return {&canvas, canvas.sortingOrder, canvas.overrideSorting}; }

struct CachedDrawOrder {
    std::uint64_t version = 0;
    std::vector<Sorting> sorting; // of every registered canvas, in registry order
    std::vector<Graphic*> graphics;
};

CachedDrawOrder& Cached() {
    static CachedDrawOrder cached;
    return cached;
}

bool DrawOrderIsCurrent(const CachedDrawOrder& cached) {
    const auto& canvases = Registry();
    // The size check also protects the loop below, which indexes both lists together.
    if (cached.version != Transform::hierarchyVersion() || cached.sorting.size() != canvases.size()) return false;
    for (std::size_t i = 0; i < canvases.size(); ++i)
        if (!(cached.sorting[i] == SortingOf(*canvases[i]))) return false;
    return true;
}

} // namespace

void UISystem::EnsureRegistered() {
    // The initializer of a local static runs once, so later canvases do not add the systems and
    // the reset hook again.
    static bool registered = [] {
        Engine::AddSystem(
            FramePhase::Input, "UI events", [] { EventSystem::current().Process(); }, 0);
        Engine::AddSystem(
            FramePhase::Render, "UI layout", [] { UpdateLayout(); }, -100);
        Engine::AddResetHook([] { EventSystem::current().Reset(); });
        return true;
    }();
    (void)registered;
}

void UISystem::RegisterCanvas(Canvas* canvas) {
    EnsureRegistered();
    auto& canvases = Registry();
    if (std::find(canvases.begin(), canvases.end(), canvas) == canvases.end()) canvases.push_back(canvas);
}

void UISystem::UnregisterCanvas(Canvas* canvas) { std::erase(Registry(), canvas); }

const std::vector<Canvas*>& UISystem::canvases() { return Registry(); }

void UISystem::FitRootCanvas(Canvas& canvas) {
    RectTransform* rect = canvas.rectTransform();
    // A world space canvas keeps the size and place it was given.
    if (!rect || canvas.renderMode == RenderMode::WorldSpace) return;
    const Camera* camera = canvas.renderCamera();
    const Vector2 screen = camera ? camera->pixelRect().size()
                                  : Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    auto* scaler = canvas.GetComponent<CanvasScaler>();
    // Without an enabled scaler the canvas keeps its present factor. The check below matters
    // because the screen size is divided by the result.
    float scale = scaler && scaler->enabled() ? scaler->ScaleFor(screen) : canvas.scaleFactor();
    if (scale <= 0) scale = 1.0f;
    canvas.SetScaleFactor(scale);
    rect->SetAnchorMin(Vector2(0.0f));
    rect->SetAnchorMax(Vector2(0.0f));
    rect->SetPivot(Vector2(0.5f));
    // With both anchors on one point, the size delta is the full size. A 1920x1080 screen at scale
    // 2 gives 960x540 canvas units, which the local scale turns back into pixels.
    rect->SetSizeDelta(screen / scale);
    if (camera) {
        PlaceOnCameraPlane(*rect, *camera, canvas.planeDistance, scale);
        return;
    }
    rect->SetLocalScale(Vector3(scale, scale, 1.0f));
    rect->SetLocalRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    Transform* parent = rect->parent();
    // The pivot is in the middle, so the canvas is placed by its centre, (960, 540) for a
    // 1920x1080 screen. This is a world position and has to be converted into the parent's space
    // when there is one.
    Vector3 center(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
    rect->SetAnchoredPosition(Vector2(parent ? parent->InverseTransformPoint(center) : center));
}

// Centres the canvas on the camera's view at `distance`, facing it, one canvas unit showing as
// `scale` screen pixels.
void UISystem::PlaceOnCameraPlane(RectTransform& rect, const Camera& camera, float distance, float scale) {
    const Vector2 center = camera.pixelRect().center();
    const Vector3 origin = camera.ScreenToWorldPoint(Vector3(center, distance));
    // World length of one screen pixel at this distance, measured between two points one pixel
    // apart.
    const float unitsPerPixel =
        glm::length(camera.ScreenToWorldPoint(Vector3(center.x, center.y + 1.0f, distance)) - origin);
    rect.SetPositionAndRotation(origin, camera.transform()->rotation());
    const Vector3 parentScale = rect.parent() ? rect.parent()->lossyScale() : Vector3(1.0f);
    // Local scale multiplies with the parent's, so that is divided out. With scale 2, 0.01 units
    // per pixel and a parent scale of 4, the local scale is 0.005 and the world scale 0.02.
    rect.SetLocalScale(Vector3(scale * unitsPerPixel) / parentScale);
}

void UISystem::UpdateLayout() {
    // By index: a layout may enable canvases, which register at the end.
    auto& roots = Registry();
    for (std::size_t i = 0; i < roots.size(); ++i) {
        Canvas* canvas = roots[i];
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        // Fitting comes first because the rebuild lays out the contents within the canvas size set
        // here.
        FitRootCanvas(*canvas);
        LayoutRebuilder::Rebuild(*canvas->transform());
    }
}

const std::vector<Graphic*>& UISystem::DrawOrder() {
    CachedDrawOrder& cached = Cached();
    if (DrawOrderIsCurrent(cached)) return cached.graphics;
    cached.version = Transform::hierarchyVersion();
    cached.sorting.clear();
    // Recorded in registry order, not sorted order, because DrawOrderIsCurrent compares position
    // by position.
    for (const Canvas* canvas : Registry()) cached.sorting.push_back(SortingOf(*canvas));
    cached.graphics.clear();
    for (Canvas* layer : SortedLayers()) CollectGraphics(*layer->transform(), *layer, cached.graphics);
    return cached.graphics;
}

// Returns the object of the topmost graphic that accepts the point, or null when none does.
GameObject* UISystem::Raycast(const Vector2& screenPoint) {
    const auto& graphics = DrawOrder();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
        if ((*it)->Raycast(screenPoint)) return (*it)->gameObject();
    return nullptr;
}

// Hits are listed from front to back. An object with several graphics under the point appears once
// for each of them.
std::vector<GameObject*> UISystem::RaycastAll(const Vector2& screenPoint) {
    std::vector<GameObject*> hits;
    const auto& graphics = DrawOrder();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
        if ((*it)->Raycast(screenPoint)) hits.push_back((*it)->gameObject());
    return hits;
}

} // namespace engine::ui
