#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// Turns its object to look at `target` every frame.
class TargetCam : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> target;

    void Update() override {
        if (target) transform()->LookAt(target->transform()->position());
    }
};
