#pragma once

#include "engine/core/MonoBehaviour.h"

// Sets the playback speed of every animation, animator and particle system of its object
// and descendants, and destroys its object once `mTime` seconds have run at that speed.
class EffectSpeedControl : public engine::MonoBehaviour {
public:
    float mTime = 1.0f;
    float mSpeed = 1.0f;

    float Speed() const { return mSpeed; }
    void SetSpeed(float speed);
    void Update() override;

protected:
    void Start() override { ApplySpeed(gameObject()); }

private:
    void ApplySpeed(engine::GameObject* object);
};
