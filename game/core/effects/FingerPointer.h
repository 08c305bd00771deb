#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture2D.h"

// Follows the first touch in the world (under the main camera, depth 0) and draws
// `pointerTexture` on screen with its top-left corner at the touch, for recordings.
class FingerPointer : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Texture2D> pointerTexture;
    float size = 200.0f;

    void Update() override;

protected:
    void Awake() override;

private:
    void OnGUI();

    engine::Vector2 pointer_{0.0f};
};
