#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <string>

namespace Game {

// Orbits its camera around `target` while the player drags, and takes pictures of the model
// through `shotCamera` into "<data>/Screenshot/<name>.png", cropped to the model's pixels.
class FinishCamera : public engine::MonoBehaviour {
public:
    static constexpr int kShotSize = 512;

    engine::Ref<engine::Transform> target;
    float distance = 10.0f;
    float xSpeed = 50.0f;
    float ySpeed = 50.0f;
    float yMinLimit = 10.0f;
    float yMaxLimit = 80.0f;
    engine::Ref<engine::Camera> shotCamera;

    // Takes yaw, pitch, side offset and distance from the current pose and places the camera.
    void Init();
    // Shows the shot camera and captures one picture named `fileName` over the next two frames.
    void SaveImage(const std::string& fileName);
    // Wraps the angle once into [-360, 360], then clamps it to [min, max].
    static float ClampAngle(float angle, float min, float max);
    // The file a picture of that name is written to.
    static std::string PicturePath(const std::string& fileName);

    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }

protected:
    void Start() override { Init(); }
    void LateUpdate() override;

private:
    void Place();
    engine::Routine CaptureRoutine(engine::Ref<engine::Camera> camera, std::string fileName);

    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
    float sideOffset_ = 0.0f;
    bool dragging_ = false;
};

} // namespace Game
