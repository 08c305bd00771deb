#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "game/build/IRotateObject.h"

namespace BE {
class SceneTown;
}

namespace Game {

// Model turntable: a left drag (on the left 65 % of the screen) turns the target about the
// vertical and pitches the turntable, a right drag or two fingers moving together pan it; each
// change shows the HUD's reset-rotation button. Under the build input it only resets and rests.
class RotateObject : public engine::MonoBehaviour, public IRotateObject {
public:
    static constexpr float kDragArea = 0.65f;
    static constexpr float kTogetherSlack = 2.0f;

    engine::Ref<engine::Transform> target;
    float rotateSpeed = 30.0f;
    float yMinLimit = -20.0f;
    float yMaxLimit = 60.0f;
    engine::Ref<BE::SceneTown> sceneTown;

    // Back to the home position with no turn and no pitch; hides the reset button.
    void ResetPos();
    // Replaces the home position.
    void SetPos(const engine::Vector3& position) { homePosition_ = position; }
    void ResetRotation() override { ResetPos(); }
    void SetRestPosition(const engine::Vector3& position) override { SetPos(position); }

    float pitch() const { return pitch_; }
    const engine::Vector3& homePosition() const { return homePosition_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void TwoFingers();
    void LeftDrag(const engine::Vector2& delta);
    void RightDrag(const engine::Vector2& delta);
    void ShowResetButton(bool visible) const;
    void MoveInWorld(const engine::Vector3& offset);

    engine::Vector2 lastPointer_{0.0f};
    float pitch_ = 0.0f;
    bool dragging_ = false;
    engine::Vector2 touch0_{0.0f}, touch1_{0.0f};
    float touchDistance_ = 0.0f;
    engine::Vector3 homePosition_{0.0f};
    engine::Vector3 targetEuler_{0.0f};
};

} // namespace Game
