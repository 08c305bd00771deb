#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

// Turns its object to face the camera (the override, else the main camera) after every
// per-frame update; with `LockYAxis` it turns about the vertical axis only.
class Billboard : public engine::MonoBehaviour {
public:
    bool LockYAxis = false;
    engine::Ref<engine::Camera> OverrideTargetCamera;

    void LateUpdate() override;
};
