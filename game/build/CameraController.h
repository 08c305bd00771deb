#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace BE {
class SceneTown;
}

namespace Game {

// Model view of the build scene: a drag pans the model holder (x within [-3, 0]), the wheel
// moves the camera holder along z within the zoom bounds, and the HUD turns the model by quarters.
class CameraController : public engine::MonoBehaviour {
public:
    static constexpr float kPanPerPixel = 0.01f;
    static constexpr float kPanMinX = -3.0f;
    static constexpr float kPanMaxX = 0.0f;

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> cameraTarget;
    float _rotateTime = 0.5f;
    float zoomMax = 50.0f;
    float zoomMin = 0.0f;
    float zoomCurrent = 40.0f;
    float zoomSpeed = 10.0f;
    engine::Ref<BE::SceneTown> sceneTown;

    // Unless a turn runs, turns the model holder by +90 / -90 degrees about y over _rotateTime.
    void RotateLeft() { StartTurn(90.0f); }
    void RotateRight() { StartTurn(-90.0f); }
    bool isBusy() const { return busy_; }
    bool hasMoved() const { return moved_; }

protected:
    void Update() override;

private:
    void StartTurn(float angle);
    engine::Routine QuarterTurn(float angle);
    void Zoom();

    engine::Vector2 lastPointer_{0.0f};
    bool busy_ = false;
    bool dragging_ = false;
    bool moved_ = false;
};

} // namespace Game
