#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace Game {

// Swipe turntable: a horizontal swipe of more than 50 pixels turns its transform a quarter
// turn (right: +90, left: -90) and a two-finger pinch moves the main camera along z.
class RotateOnSwipe : public engine::MonoBehaviour {
public:
    static constexpr float kSwipeThreshold = 50.0f;

    float _rotateTime = 0.5f;
    float zoomMax = 50.0f;
    float zoomMin = 0.0f;
    float zoomCurrent = 40.0f;

    // Unless a turn runs, turns by +90 / -90 degrees about y over _rotateTime.
    void RotateLeft() { StartTurn(90.0f); }
    void RotateRight() { StartTurn(-90.0f); }
    bool isBusy() const { return busy_; }

protected:
    void Update() override;

private:
    void StartTurn(float angle);
    engine::Routine QuarterTurn(float angle);
    void Pinch();

    engine::Vector2 touch0_{0.0f}, touch1_{0.0f};
    float touchDistance_ = 0.0f;
    engine::Vector2 pressPosition_{0.0f};
    bool busy_ = false;
    bool pressed_ = false;
};

} // namespace Game
