#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <vector>

namespace Game {

// Fits the build scene to the screen's shape: scales the scene and tray roots between
// minScale and maxScale by the aspect ratio, and stacks the UI camera on the main camera.
class SceneAdapter : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<engine::Transform> sceneRoot;
    engine::Ref<engine::Transform> tileRoot;
    float minAdapter = 1.8f;
    float maxAdapter = 2.0f;
    float minScale = 0.9f;
    float maxScale = 1.0f;
    std::vector<engine::Ref<engine::Camera>> camList;

    // The scale for an aspect ratio (width / height): minScale up to minAdapter, maxScale from
    // maxAdapter on, linear between.
    float ScaleFor(float aspect) const;
    // Gives every camera of camList the full viewport.
    void ResetCam();

protected:
    void Start() override;
};

} // namespace Game
