#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

#include <memory>
#include <string>

namespace Game::UI {

class CheckUI;

// The 3D stage of a box or set check screen, far from every scene camera: a tilt pivot, the model
// root that drags turn, and a camera of its own that draws the "CheckUI" layer into the screen's picture.
class CheckStage : public engine::MonoBehaviour {
public:
    static constexpr const char* kLayer = "CheckUI";
    static constexpr int kPictureSize = 1024;
    static constexpr float kFieldOfView = 30.0f;
    static constexpr float kMargin = 1.15f;

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> modelRoot;
    std::shared_ptr<engine::RenderTexture> picture;

    // The layer the check cameras draw (registered on first use).
    static int Layer();
    // Makes the stage object "<cameraName>Stage" with its camera object named `cameraName`, and gives the
    // screen its tilt target, model root and picture.
    static CheckStage* Open(CheckUI& screen, const std::string& cameraName);
    // Centres what the model root holds on the turn axis and backs the camera off until all of it fits.
    void Frame();
};

} // namespace Game::UI
