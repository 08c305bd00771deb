#pragma once

#include "engine/core/MonoBehaviour.h"

// Turns its object by (x, y, z) local Euler degrees every 0.0167 seconds while enabled.
class Rotator : public engine::MonoBehaviour {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
