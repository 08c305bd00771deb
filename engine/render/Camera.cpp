/*
 * Keeps the enabled cameras in a registry and turns a camera's settings and transform into
 * matrices and point conversions. The static lookups read the registry that OnEnable and OnDisable
 * maintain. The conversions build on one another: targetSize feeds pixelRect, which feeds aspect
 * and so projectionMatrix, and the point methods combine that with worldToCameraMatrix. Results
 * are worked out afresh on each call, so a changed field or transform counts at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSavedTypes.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

// The constant exists for its initialiser, which calls Register while this file's globals are
// being set up.
const bool kSavedTypesRegistered = RenderSavedTypes::Register();

// A function-local static is built on first use, so the registry is ready however early a camera
// is enabled.
RenderRegistry<Camera>& Enabled() {
    static RenderRegistry<Camera> cameras;
    return cameras;
}
} // namespace

void Camera::OnEnable() {
    RenderSystem::EnsureRegistered();
    Enabled().Add(this);
}
void Camera::OnDisable() { Enabled().Remove(this); }
std::vector<Camera*> Camera::allCameras() { return Enabled().Live(); }
Camera* Camera::main() {
    for (Camera* camera : allCameras())
        if (camera->gameObject()->CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::BaseCamerasInOrder() {
    std::vector<Camera*> bases;
    for (Camera* camera : allCameras())
        if (camera->renderType == CameraRenderType::Base) bases.push_back(camera);
    std::stable_sort(bases.begin(), bases.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return bases;
}

std::vector<Camera*> Camera::StackInOrder() {
    // This camera comes first whatever its own type. Empty, disabled or non-overlay entries are
    // skipped, and an overlay's own stack is not followed.
    std::vector<Camera*> stack{this};
    for (const Ref<Camera>& overlay : cameraStack)
        if (overlay && overlay->isActiveAndEnabled() && overlay->renderType == CameraRenderType::Overlay)
            stack.push_back(overlay.get());
    return stack;
}

Vector2Int Camera::targetSize() const {
    if (targetTexture) return {targetTexture->width(), targetTexture->height()};
    return {Screen::width(), Screen::height()};
}

Rect Camera::pixelRect() const {
    const Vector2 size = targetSize();
    // Clamping the edges instead of the size cuts off a viewport that hangs over the target: x =
    // -0.5 with width 1 covers 0 to 0.5.
    const float left = std::clamp(rect.x, 0.0f, 1.0f), bottom = std::clamp(rect.y, 0.0f, 1.0f);
    const float right = std::clamp(rect.xMax(), 0.0f, 1.0f), top = std::clamp(rect.yMax(), 0.0f, 1.0f);
    return Rect::MinMaxRect(left * size.x, bottom * size.y, right * size.x, top * size.y);
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    // An empty viewport gets aspect 1, which avoids a division by zero.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // The transform's scale is left out, so scaling the object does not distort the view.
    const Matrix4x4 cameraToWorld = glm::translate(Matrix4x4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    // The z flip turns the engine's +z forward into the -z that the glm projections expect: a
    // point 5 units ahead ends up at z = -5.
    return glm::scale(Matrix4x4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        // With size 5 and aspect 2 the view is 10 units high and 20 wide.
        const float halfWidth = orthographicSize * aspect();
        return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector4 eye = worldToCameraMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = projectionMatrix() * eye;
    // In perspective, w is the distance along forward, so a point in the camera's own plane has w
    // = 0 and is left undivided.
    const Vector3 ndc = clip.w != 0.0f ? Vector3(clip) / clip.w : Vector3(clip);
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, -eye.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Rect pixels = pixelRect();
    // Maps pixels back to -1..1: in a viewport 800 wide starting at 0, pixel 400 gives 0. An empty
    // viewport uses its centre.
    const float nx = pixels.width > 0.0f ? (screen.x - pixels.x) / pixels.width * 2.0f - 1.0f : 0.0f;
    const float ny = pixels.height > 0.0f ? (screen.y - pixels.y) / pixels.height * 2.0f - 1.0f : 0.0f;
    const Matrix4x4 inverse = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    // Two points on the pixel's line of sight, then the one at the asked distance along forward.
    const Vector4 nearPoint = inverse * Vector4(nx, ny, -1.0f, 1.0f);
    const Vector4 farPoint = inverse * Vector4(nx, ny, 1.0f, 1.0f);
    // Dividing by w undoes the perspective and yields real world positions.
    const Vector3 a = Vector3(nearPoint) / nearPoint.w, b = Vector3(farPoint) / farPoint.w;
    const Vector3 forward = transform()->forward();
    const float da = glm::dot(a - transform()->position(), forward);
    const float db = glm::dot(b - transform()->position(), forward);
    // da and db are the distances of the near and far points along forward. t is not clamped, so a
    // z outside the clip planes extends the same line.
    const float t = db != da ? (screen.z - da) / (db - da) : 0.0f;
    return a + (b - a) * t;
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    // Taking both ends from the same pixel also works for orthographic cameras, whose rays run
    // parallel.
    const Vector3 start = ScreenToWorldPoint(Vector3(screen, nearClipPlane));
    const Vector3 end = ScreenToWorldPoint(Vector3(screen, farClipPlane));
    return {start, glm::normalize(end - start)};
}

} // namespace engine
