#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace BE {

// Keeps its object facing the main camera: turned as the camera is, or, with UsePosition,
// looking along the line from the camera to itself.
class BEBillboard3D : public engine::MonoBehaviour {
public:
    bool UsePosition = false;
    engine::Ref<engine::Camera> cam;

protected:
    void Start() override { cam = engine::Camera::main(); }
    void Update() override;
};

} // namespace BE
