/*
 * Describes which fields of the camera, light and mesh baking components are saved, and under
 * which names. Each helper fills a field list with pairs of a name and a member pointer, and
 * Register hands the helpers to SavedComponents with a type name each.
 */
#include "engine/render/RenderSavedTypes.h"

#include "engine/core/SavedComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBaker.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

namespace {

// The strings are given separately from the member pointers, so renaming a member in C++ leaves
// its saved name alone as long as the string stays. A new field of Camera is not listed until it
// is added here.
void CameraFields(SavedFieldList<Camera>& fields) {
    fields.Add("clearFlags", &Camera::clearFlags).Add("backgroundColor", &Camera::backgroundColor);
    fields.Add("orthographic", &Camera::orthographic).Add("orthographicSize", &Camera::orthographicSize);
    fields.Add("fieldOfView", &Camera::fieldOfView).Add("nearClipPlane", &Camera::nearClipPlane);
    fields.Add("farClipPlane", &Camera::farClipPlane).Add("depth", &Camera::depth);
    fields.Add("cullingMask", &Camera::cullingMask).Add("renderType", &Camera::renderType);
    fields.Add("cameraStack", &Camera::cameraStack).Add("targetTexture", &Camera::targetTexture);
    fields.Add("replacementShader", &Camera::replacementShader).Add("replacementTag", &Camera::replacementTag);
}

void LightFields(SavedFieldList<Light>& fields) {
    fields.Add("type", &Light::type).Add("color", &Light::color).Add("intensity", &Light::intensity);
    fields.Add("range", &Light::range).Add("shadows", &Light::shadows).Add("shadowStrength", &Light::shadowStrength);
}

void BakerFields(SavedFieldList<MeshBaker>& fields) {
    fields.Add("resultSceneObject", &MeshBaker::resultSceneObject).Add("targetRenderer", &MeshBaker::targetRenderer);
}

void VirtualCameraFields(SavedFieldList<VirtualCamera>& fields) {
    fields.Add("priority", &VirtualCamera::priority).Add("fieldOfView", &VirtualCamera::fieldOfView);
    fields.Add("follow", &VirtualCamera::follow).Add("followOffset", &VirtualCamera::followOffset);
    fields.Add("lookAt", &VirtualCamera::lookAt);
}

} // namespace

bool RenderSavedTypes::Register() {
    // The chain stops at the first registration that returns false, so the types after it are not
    // registered and the caller gets false.
    return SavedComponents::Register<Camera>("Camera", &CameraFields) &&
           SavedComponents::Register<Light>("Light", &LightFields) &&
           SavedComponents::Register<MeshBaker>("MeshBaker", &BakerFields) &&
           SavedComponents::Register<VirtualCamera>("VirtualCamera", &VirtualCameraFields) &&
           SavedComponents::Register<CameraBrain>("CameraBrain", [](SavedFieldList<CameraBrain>&) {});
}

} // namespace engine
