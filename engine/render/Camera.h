#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraClearFlags {
    Skybox,
    SolidColor,
    Depth,
    Nothing
};
// A Base camera renders on its own, then the Overlay cameras of its stack on top of it
// into the same target. An Overlay camera outside every stack draws nothing.
enum class CameraRenderType {
    Base,
    Overlay
};

// Looks along its transform's forward axis (+z) with y up. Draws the renderers whose
// layer is in the culling mask into its viewport (`rect`, fractions of the target) of
// the target texture, or of the screen. Base cameras draw in ascending `depth`.
class Camera : public Behaviour {
public:
    Camera() = default;
    Camera(const Camera& other) = default;

    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the view height in world units
    float fieldOfView = 60.0f;     // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    float depth = 0.0f;
    int cullingMask = -1;
    Ref<RenderTexture> targetTexture;
    CameraRenderType renderType = CameraRenderType::Base;
    std::vector<Ref<Camera>> cameraStack;
    // Draw every renderer with this shader instead of its material's (empty: off), matched by the tag.
    std::string replacementShader;
    std::string replacementTag;
    // When set, the picture drawn is replaced by outlines: transparent black with every enabled
    // mesh renderer drawn as a hull pushed out by the material's "_Outline", in its colour.
    Ref<Material> outlineMaterial;

    void SetReplacementShader(const std::string& shader, const std::string& tag) {
        replacementShader = shader;
        replacementTag = tag;
    }
    void ResetReplacementShader() { SetReplacementShader({}, {}); }

    // Target size in pixels: the target texture's, or the screen's.
    Vector2Int targetSize() const;
    // The viewport in target pixels.
    Rect pixelRect() const;
    float aspect() const;
    bool Sees(int layer) const { return (cullingMask & (1 << layer)) != 0; }

    // Camera space has the camera looking down -z (the usual GL view space).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // Screen points are pixels of the target (lower-left origin) with z the distance along forward.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Ray ScreenPointToRay(const Vector2& screen) const;

    // The first enabled camera tagged "MainCamera", or none.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static std::vector<Camera*> allCameras();
    // Base cameras in drawing order (ascending depth, ties in enable order).
    static std::vector<Camera*> BaseCamerasInOrder();
    // This base camera, then the live, enabled overlay cameras of its stack.
    std::vector<Camera*> StackInOrder();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
