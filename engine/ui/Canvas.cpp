/*
 * Picks the camera a canvas uses, finds its place among nested canvases and keeps it known to
 * UISystem while enabled. Cameras and parents are looked up on each query, so a change to either
 * shows at once.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/UISavedTypes.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

namespace {
// Initialising this constant is what runs the registration.
const bool kSavedTypesRegistered = UISavedTypes::Register();
} // namespace

// The enable serial is not copied: a copy has 0 until its own OnEnable.
Canvas::Canvas(const Canvas& other)
    : UIBehaviour(other), renderMode(other.renderMode), worldCamera(other.worldCamera),
      planeDistance(other.planeDistance), overrideSorting(other.overrideSorting),
      additionalShaderChannels(other.additionalShaderChannels), sortingOrder(other.sortingOrder),
      scaleFactor_(other.scaleFactor_) {}

const Camera* Canvas::renderCamera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    const Camera* camera = worldCamera.get();
    return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

const Camera* Canvas::eventCamera() const {
    if (renderMode != RenderMode::WorldSpace) return renderCamera();
    const Camera* camera = worldCamera.get();
    return camera && camera->isActiveAndEnabled() ? camera : Camera::main();
}

bool Canvas::isRootCanvas() const {
    Transform* parent = transform()->parent();
    return !parent || !parent->gameObject()->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // No early stop: the last canvas found is the topmost.
    for (Transform* at = transform()->parent(); at; at = at->parent())
        if (auto* canvas = at->gameObject()->GetComponent<Canvas>()) root = canvas;
    return const_cast<Canvas*>(root);
}

void Canvas::OnEnable() {
    // Shared by all canvases; enabling again takes a higher number, which puts the canvas last
    // among equal sortingOrders.
    static long long serial = 0;
    enableSerial_ = ++serial;
    UISystem::RegisterCanvas(this);
}

void Canvas::OnDisable() { UISystem::UnregisterCanvas(this); }

} // namespace engine::ui
